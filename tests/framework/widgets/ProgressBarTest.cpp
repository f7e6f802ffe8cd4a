/*
 * Drives a progress bar through a simulated scene and checks what a player would see and hear. A
 * bar of N steps has N + 1 stars, the first lit from the start, joined by N segments. A test
 * requests a fill, advances engine time by hand, then reads the result from star visibility,
 * segment widths and the recorded audio. The waits matter: an animated fill takes about half a
 * second, so checks 0.2 to 0.3 seconds in find it under way and those at 0.6 find it ended. The
 * last test taps through the demo bar on three screen sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/widgets/ProgressBar.h"
#include "framework/widgets/ProgressBarTemplates.h"
#include "framework/widgets/ProgressSegment.h"
#include "framework/widgets/ProgressStar.h"
#include "framework/widgets/WidgetTestScene.h"

using namespace engine;
using framework::ProgressBar;
using framework::ProgressBarLayout;
using framework::ProgressBarTemplates;
using framework::ProgressSegment;
using framework::ProgressStar;

namespace {

// Compared with the clip name in the audio record, so the two have to match exactly for a chime to
// be counted.
const std::string kStarSound = "Sounds/Effects/star_light";
constexpr float kSegmentWidth = 76.0f;  // 2 x 0.32 x a 120-unit star, cut to whole units

class ProgressBarTest : public ::testing::Test {
protected:
    // Count, layout, templates and container are set before DrawProgressItems, which builds the
    // row from them. The container is a sibling of the bar's object, not its child, so a test can
    // hide the row while the bar itself stays active.
    ProgressBar* MakeBar(int steps, ProgressBarLayout layout = ProgressBarLayout::TopOfScreen) {
        GameObject* object = GameObject::CreateUI("Bar", scene.upper);
        auto* container =
            uitest::UiTestCanvas::RectOf(GameObject::CreateUI("Container", scene.upper));
        auto* bar = object->AddComponent<ProgressBar>();
        bar->ItemsCount = steps;
        bar->Layout = layout;
        bar->ProgressItemTemplate = ProgressBarTemplates::Star();
        bar->ProgressSegmentTemplate = ProgressBarTemplates::Segment();
        bar->Container = container;
        bar->DrawProgressItems();
        return bar;
    }

    // The cast is unchecked and relies on MakeBar having supplied the star template.
    static ProgressStar* Star(ProgressBar* bar, int i) {
        return static_cast<ProgressStar*>(bar->ProgressItems.at(i).Get());
    }
    static float SegmentFill(ProgressBar* bar, int i) {
        return static_cast<ProgressSegment*>(bar->ProgressSegments.at(i).Get())->MarkedWidth();
    }
    // A star counts as lit only when its two images have swapped over: one showing both, or
    // neither, reads as unlit. ActiveSelf looks at the image's own flag, so the answer is the same
    // under a hidden container.
    static bool Lit(ProgressStar* star) {
        return star->Foreground->GetGameObject()->ActiveSelf() &&
               !star->Background->GetGameObject()->ActiveSelf();
    }
    // "*" for a lit star, "." for an unlit one, left to right.
    static std::string Stars(ProgressBar* bar) {
        std::string row;
        for (size_t i = 0; i < bar->ProgressItems.size(); ++i) row += Lit(Star(bar, i)) ? '*' : '.';
        return row;
    }
    // The times are on the engine's clock, so a test subtracts a start taken from
    // Time::TimeSinceStart to get a delay.
    static std::vector<double> StarSoundTimes() {
        std::vector<double> times;
        for (const AudioRecord& record : AudioSystem::Current()->Record()) {
            if (record.event == AudioEvent::Play && record.clip == kStarSound)
                times.push_back(record.time);
        }
        return times;
    }

    widgettest::WidgetTestScene scene;
};

TEST_F(ProgressBarTest, DrawsOneStarMoreThanStepsCentredOnItsContainer) {
    ProgressBar* bar = MakeBar(4);
    ASSERT_EQ(bar->ProgressItems.size(), 5u);
    ASSERT_EQ(bar->ProgressSegments.size(), 4u);
    EXPECT_EQ(Stars(bar), "*....");
    // 120-unit stars stand 1.4 star widths apart, the row centred; the stars hang below the top
    // line.
    for (int i = 0; i < 5; ++i) {
        // The spacing is 1.4 x 120 = 168 and two spacings lie left of the middle star, which puts
        // star 0 at -336.
        glm::vec3 at = Star(bar, i)->GetTransform()->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, -336.0f + 168.0f * i) << "star " << i;
        EXPECT_FLOAT_EQ(at.y, -60.0f);
    }
    for (int i = 0; i < 4; ++i) {
        auto* segment = static_cast<ProgressSegment*>(bar->ProgressSegments[i].Get());
        // A segment sits midway between its two stars: the first, between -336 and -168, is at
        // -252.
        EXPECT_FLOAT_EQ(segment->GetTransform()->LocalPosition().x, -252.0f + 168.0f * i);
        EXPECT_FLOAT_EQ(segment->Unmarked->GetRectTransform()->sizeDelta.x, kSegmentWidth);
        EXPECT_FLOAT_EQ(segment->MarkedWidth(), 0.0f);
    }
    EXPECT_FLOAT_EQ(bar->Container->anchorMin.y, 0.98f);
    EXPECT_FLOAT_EQ(bar->Container->anchorMax.y, 0.98f);
    // The goal waits with a sprite of its own.
    EXPECT_EQ(Star(bar, 4)->Background->sprite, Star(bar, 4)->LastUnmarkedStarSprite);
    EXPECT_EQ(Star(bar, 3)->Background->sprite, Star(bar, 3)->UnmarkedStarSprite);
    EXPECT_NE(Star(bar, 3)->UnmarkedStarSprite, nullptr);
    EXPECT_NE(Star(bar, 4)->LastUnmarkedStarSprite, Star(bar, 3)->UnmarkedStarSprite);

    ProgressBar* bottom = MakeBar(2, ProgressBarLayout::BottomOfScreen);
    // The bottom layout mirrors the top one: the anchor is as far from the lower edge, and the
    // stars stand above the line instead of hanging below it.
    EXPECT_FLOAT_EQ(bottom->Container->anchorMin.y, 0.02f);
    EXPECT_FLOAT_EQ(Star(bottom, 0)->GetTransform()->LocalPosition().y, 60.0f);

    // Drawing again starts over.
    bar->FillProgress(1.0f, false);
    scene.ui.engine.Seconds(0.1);
    bar->DrawProgressItems();
    // No frame runs between the redraw and this count, so the old children must have left the
    // container by the time DrawProgressItems returns: 5 stars + 4 segments = 9.
    EXPECT_EQ(bar->Container->GetTransform()->ChildCount(), 9u);
    EXPECT_EQ(Stars(bar), "*....");
    EXPECT_EQ(bar->ItemsAlreadyMarked, 0);
}

TEST_F(ProgressBarTest, NewStarsZoomAndChimeOnceWhenTheirSegmentsHaveFilled) {
    ProgressBar* bar = MakeBar(4);
    // Drops whatever sounded earlier, so that the chimes counted below belong to this fill.
    AudioSystem::Current()->ClearRecord();
    const double start = Time::TimeSinceStart();
    // Half of 4 steps is 2, so segments 0 and 1 fill and stars 1 and 2 are due to light.
    bar->FillProgress(0.5f, true);

    scene.ui.engine.Seconds(0.25);
    EXPECT_EQ(Stars(bar), "*....");
    // The margins of 10 units show the segment to be between its ends without tying the test to an
    // exact width at this frame.
    EXPECT_GT(SegmentFill(bar, 0), 10.0f);
    EXPECT_LT(SegmentFill(bar, 0), kSegmentWidth - 10.0f);
    EXPECT_TRUE(StarSoundTimes().empty());

    scene.ui.engine.Seconds(0.35);
    EXPECT_EQ(Stars(bar), "***..");
    EXPECT_FLOAT_EQ(SegmentFill(bar, 0), kSegmentWidth);
    EXPECT_FLOAT_EQ(SegmentFill(bar, 1), kSegmentWidth);
    EXPECT_FLOAT_EQ(SegmentFill(bar, 2), 0.0f);
    EXPECT_EQ(Star(bar, 1)->GetComponent<Animator>()->CurrentStateName(), ProgressStar::ZoomState);
    EXPECT_EQ(Star(bar, 2)->GetComponent<Animator>()->CurrentStateName(), ProgressStar::ZoomState);
    EXPECT_NE(Star(bar, 3)->GetComponent<Animator>()->CurrentStateName(), ProgressStar::ZoomState);
    // One chime per new star, though both segments report the end of their fill.
    std::vector<double> chimes = StarSoundTimes();
    ASSERT_EQ(chimes.size(), 2u);
    // An earlier chime would mean that a star lit while its segment was still filling.
    for (double at : chimes) EXPECT_GE(at - start, 0.49);

    // The zoom settles back to the star's own size.
    scene.ui.engine.Seconds(0.6);
    EXPECT_FLOAT_EQ(Star(bar, 1)->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(ProgressBarTest, WithoutAnimationTheFillIsImmediateAndSilent) {
    ProgressBar* bar = MakeBar(4);
    AudioSystem::Current()->ClearRecord();
    // 0.6 x 4 steps = 2.4: two whole steps light stars 1 and 2, and the remaining 0.4 goes to the
    // width of segment 2.
    bar->FillProgress(0.6f, false);
    scene.ui.engine.Frames(2);
    EXPECT_EQ(Stars(bar), "***..");
    EXPECT_FLOAT_EQ(SegmentFill(bar, 1), kSegmentWidth);
    EXPECT_NEAR(SegmentFill(bar, 2), 0.4f * kSegmentWidth, 0.01f);
    EXPECT_FLOAT_EQ(SegmentFill(bar, 3), 0.0f);
    EXPECT_EQ(bar->ItemsAlreadyMarked, 2);
    EXPECT_TRUE(StarSoundTimes().empty());

    // Counted in steps done: 3 of 4.
    bar->FillProgress(3, false);
    scene.ui.engine.Frames(2);
    // The integer argument was read as a number of steps; 3.0f would have been a fraction, held to
    // the full row.
    EXPECT_EQ(Stars(bar), "****.");
}

TEST_F(ProgressBarTest, LoweringTheProgressPutsStarsOutAtOnceAndShrinksTheSegments) {
    ProgressBar* bar = MakeBar(4);
    bar->FillProgress(1.0f, false);
    scene.ui.engine.Frames(2);
    ASSERT_EQ(Stars(bar), "*****");

    // Raising waits for the segments before it lights stars, but lowering does not wait: 0.25 x 4
    // = 1 step, so stars 2 to 4 go out within this call.
    bar->FillProgress(0.25f, true);
    EXPECT_EQ(Stars(bar), "**...");  // at once, before any segment moves
    EXPECT_EQ(Star(bar, 4)->Background->sprite, Star(bar, 4)->LastUnmarkedStarSprite);
    scene.ui.engine.Seconds(0.6);
    EXPECT_EQ(Stars(bar), "**...");
    EXPECT_FLOAT_EQ(SegmentFill(bar, 0), kSegmentWidth);
    for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(SegmentFill(bar, i), 0.0f) << "segment " << i;

    // Back to nothing: only the start star stays lit.
    bar->FillProgress(0.0f, false);
    scene.ui.engine.Frames(2);
    EXPECT_EQ(Stars(bar), "*....");
}

TEST_F(ProgressBarTest, AFillOverTakenByALowerOneLightsNothingWhenItsSegmentsEnd) {
    ProgressBar* bar = MakeBar(4);
    bar->FillProgress(1.0f, true);
    scene.ui.engine.Seconds(0.2);
    // At 0.2 seconds the first fill is still running. When its segments stop, they must not light
    // stars beyond the new target of one step.
    bar->FillProgress(0.25f, true);
    scene.ui.engine.Seconds(1.0);
    EXPECT_EQ(Stars(bar), "**...");
    EXPECT_EQ(bar->ItemsAlreadyMarked, 1);

    // Taken back before any segment has moved: nothing fills, nothing lights.
    bar->FillProgress(1.0f, true);
    // No frame runs between the two calls, so the second has to replace a fill that was requested
    // but has not begun to move.
    bar->FillProgress(0.25f, true);
    scene.ui.engine.Seconds(1.0);
    EXPECT_EQ(Stars(bar), "**...");
    for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(SegmentFill(bar, i), 0.0f) << "segment " << i;
}

TEST_F(ProgressBarTest, OutOfRangeProgressIsHeldToTheRow) {
    ProgressBar* bar = MakeBar(3);
    // As a fraction 2.5 is held to 1, which is all 3 steps and 4 stars; -1 below is held to 0,
    // which leaves the start star.
    bar->FillProgress(2.5f, false);
    scene.ui.engine.Frames(2);
    EXPECT_EQ(Stars(bar), "****");
    EXPECT_EQ(bar->ItemsAlreadyMarked, 3);
    bar->FillProgress(-1.0f, false);
    scene.ui.engine.Frames(2);
    EXPECT_EQ(Stars(bar), "*...");
}

TEST_F(ProgressBarTest, ABarNotBuiltOrHiddenIgnoresFills) {
    ProgressBar* bar = MakeBar(4);
    // The bar's own object stays active here, so it is the hidden container that makes the fill a
    // no-op.
    bar->Container->GetGameObject()->SetActive(false);
    bar->FillProgress(1.0f, false);
    scene.ui.engine.Frames(2);
    EXPECT_EQ(Stars(bar), "*....");
    EXPECT_EQ(bar->ItemsAlreadyMarked, 0);

    // Zero steps is refused while MakeBar draws the row: one error is logged and not even the
    // start star is made.
    ProgressBar* empty = MakeBar(0);
    EXPECT_EQ(scene.ui.engine.Logs().Count("ProgressBar: incorrect ItemsCount", LogLevel::Error),
              1);
    EXPECT_TRUE(empty->ProgressItems.empty());
    EXPECT_EQ(empty->Container->GetTransform()->ChildCount(), 0u);
    empty->FillProgress(0.5f, true);  // nothing to fill, nothing breaks
    EXPECT_EQ(empty->ItemsAlreadyMarked, 0);
}

struct ScreenCase {
    int width;
    int height;
};

TEST(ProgressBarDemoTest, EveryTapLightsTheNextStarAndTheLastTapStartsOver) {
    for (ScreenCase screen :
         {ScreenCase{1920, 1080}, ScreenCase{2048, 1536}, ScreenCase{2520, 1080}}) {
        SCOPED_TRACE(screen.width);
        // A new scene for each size, so no progress carries over from the previous screen.
        widgettest::WidgetTestScene scene(screen.width, screen.height);
        ProgressBar* bar = ProgressBarTemplates::BuildDemo(scene.upper);
        // Six stars make five steps, which the five taps below use up.
        ASSERT_EQ(bar->ProgressItems.size(), 6u);
        const glm::vec2 tap{screen.width * 0.5f, screen.height * 0.7f};
        for (int step = 1; step <= 5; ++step) {
            scene.ui.Tap(tap);
            // Long enough for one fill to end before the next tap.
            scene.ui.engine.Seconds(0.6);
            EXPECT_EQ(bar->ItemsAlreadyMarked, step);
        }
        // The size goes into the file names, so that the pictures of the three screens do not
        // overwrite each other.
        std::string size = std::to_string(screen.width);
        size += 'x';
        size += std::to_string(screen.height);
        EXPECT_TRUE(scene.Screenshot("progress_bar_full_" + size + ".png"));
        scene.ui.Tap(tap);
        scene.ui.engine.Seconds(0.6);
        EXPECT_EQ(bar->ItemsAlreadyMarked, 0);
        scene.ui.Tap(tap);
        scene.ui.Tap(tap);
        // Shorter than a fill, so the picture shows segments part of the way.
        scene.ui.engine.Seconds(0.3);
        EXPECT_TRUE(scene.Screenshot("progress_bar_filling_" + size + ".png"));
    }
}

}  // namespace
