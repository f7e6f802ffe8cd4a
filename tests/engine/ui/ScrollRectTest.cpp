/*
 * Drives a horizontal scroll view with simulated pointers and checks where its content ends up.
 * The fixture starts with clamped movement and no inertia, so that a drag moves the content by
 * exactly the finger's distance; tests for gliding or springing switch those on themselves. The
 * content's left edge can run from 400 down to -400 on screen, and the normalized position is (400
 * - left) / 800. Most expected numbers below follow from that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTestScene.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using pointertest::PointerTestScene;

namespace {

// A 400×200 viewport centred at (600, 500) over content 1200 wide and 200 high whose left
// end starts at the viewport's left edge: 800 px of it are hidden.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        GameObject* view = scene.Box("viewport", scene.canvas, {600, 500}, {400, 200});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* contentObject = GameObject::CreateUI("content", view->GetTransform());
        content = dynamic_cast<RectTransform*>(contentObject->GetTransform());
        content->anchorMin = content->anchorMax = {0.0f, 0.0f};
        content->pivot = {0.0f, 0.0f};
        content->sizeDelta = {1200.0f, 200.0f};
        // Set before the first frame, because a ScrollRect that runs a frame without content logs
        // a warning, as a test below shows.
        scroll->content = content;
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scene.testEngine.Frames(1);
    }

    // The content's left edge in screen pixels.
    float ContentLeft() const { return content->WorldCorners()[0].x; }

    PointerTestScene scene;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerAndGivesTheNormalizedPosition) {
    std::vector<glm::vec2> reported;
    scroll->onValueChanged.Subscribe([&](glm::vec2 position) { reported.push_back(position); });
    EXPECT_FLOAT_EQ(0.0f, scroll->HorizontalNormalizedPosition());
    // The finger goes 200 px left in four moves of 50, so the left edge goes from 400 to 200 and
    // the position becomes 200 / 800 = 0.25. The 30 px upwards have no effect.
    scene.Drag({600, 500}, {400, 530});
    EXPECT_FLOAT_EQ(200.0f, ContentLeft());
    EXPECT_FLOAT_EQ(0.25f, scroll->HorizontalNormalizedPosition());
    // Content as high as the view has nowhere to go vertically.
    EXPECT_FLOAT_EQ(400.0f, content->WorldCorners()[0].y);
    ASSERT_EQ(4u, reported.size()) << "once for each frame the content moved";
    EXPECT_FLOAT_EQ(0.25f, reported.back().x);

    // Nothing moves after the release without inertia.
    scene.testEngine.Frames(30);
    EXPECT_FLOAT_EQ(200.0f, ContentLeft());
    EXPECT_EQ(4u, reported.size());
}

// Uses its own scene instead of the fixture, whose constructor already assigns content.
TEST(ScrollRectSetUpTest, WithoutContentItWarnsAndIgnoresDrags) {
    PointerTestScene scene;
    GameObject* view = scene.Box("lonely", scene.canvas, {600, 500}, {400, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    scene.testEngine.Frames(1);
    EXPECT_TRUE(scene.testEngine.Logs().Contains("ScrollRect on 'lonely' has no content"));

    scene.Drag({600, 500}, {400, 500});
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(0.0f, scroll->HorizontalNormalizedPosition());
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    // Unclamped, this drag would put the left edge at 550; it stays at 400, where the content
    // started.
    scene.Drag({600, 500}, {750, 500});
    EXPECT_FLOAT_EQ(400.0f, ContentLeft());
    EXPECT_FLOAT_EQ(0.0f, scroll->HorizontalNormalizedPosition());

    // 2000 px to the left is far more than the 800 px of travel, so the content stops with its
    // left edge at -400 and its right edge at 800, the viewport's right edge.
    scene.Drag({600, 500}, {-1400, 500});
    EXPECT_FLOAT_EQ(800.0f, content->WorldCorners()[2].x);  // right ends meet
    EXPECT_FLOAT_EQ(1.0f, scroll->HorizontalNormalizedPosition());
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContent) {
    struct Case {
        float set;
        float expectedLeft;
        float expectedRead;
    };
    // The expected left edge is 400 - 800 × set, with the set value limited to 0 to 1: 0.5 gives
    // 0, and 1.5 ends at -400 like 1. The previous case leaves the content at 400, and NAN must
    // leave it there too. No frame runs between setting and reading.
    const Case cases[] = {
        {0.5f, 0.0f, 0.5f},    {1.0f, -400.0f, 1.0f}, {0.0f, 400.0f, 0.0f},
        {1.5f, -400.0f, 1.0f}, {-2.0f, 400.0f, 0.0f}, {NAN, 400.0f, 0.0f},
    };
    for (const Case& c : cases) {
        scroll->SetHorizontalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(c.expectedLeft, ContentLeft()) << "set " << c.set;
        EXPECT_FLOAT_EQ(c.expectedRead, scroll->HorizontalNormalizedPosition()) << "set " << c.set;
    }
    EXPECT_TRUE(scene.testEngine.Logs().Contains("not a number"));

    // Vertical: 0 is the bottom end, as y goes up.
    content->sizeDelta = {400.0f, 1000.0f};
    // The content is now 1000 high in a 200 high view, leaving 800 px of vertical travel. At 0 its
    // bottom edge meets the viewport's bottom at 400; at 1 its top edge meets the viewport's top
    // at 600.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(400.0f, content->WorldCorners()[0].y);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(600.0f, content->WorldCorners()[1].y);
    EXPECT_FLOAT_EQ(1.0f, scroll->VerticalNormalizedPosition());
}

TEST_F(ScrollRectTest, InertiaGlidesOnSlowsDownAndStopsAtTheEnd) {
    scroll->inertia = true;
    // 50 px a frame to the left, then let go.
    scene.Press({780, 500});
    // Seven moves take the left edge from 400 to about 50, which leaves some 450 px to glide
    // before the end at -400.
    for (float x = 730; x >= 430; x -= 50) scene.Move({x, 500});
    scene.Release({430, 500});
    float atRelease = ContentLeft();
    EXPECT_LT(scroll->Velocity().x, -1000.0f);
    scene.testEngine.Frames(10);
    float glided = atRelease - ContentLeft();
    EXPECT_GT(glided, 100.0f);
    scene.testEngine.Frames(10);
    // The second ten frames must cover less ground than the first ten.
    EXPECT_LT(atRelease - ContentLeft() - glided, glided) << "it slows down";

    scene.testEngine.Seconds(5);
    // The comparison is exact: the velocity has to reach zero, not just become small.
    EXPECT_EQ(glm::vec2(0.0f), scroll->Velocity());
    EXPECT_GE(ContentLeft(), -400.0f);
    EXPECT_LE(ContentLeft(), 400.0f);
}

TEST_F(ScrollRectTest, AFingerOnGlidingContentStopsIt) {
    scroll->inertia = true;
    scroll->decelerationRate = 0.5f;
    scene.Drag({780, 500}, {580, 500}, 4);
    scene.testEngine.Frames(2);
    // Asserts that the content is still gliding, so that the stop checked below is due to the
    // press and not to a glide that had already ended.
    ASSERT_LT(scroll->Velocity().x, -100.0f);
    scene.Press({600, 500});
    // Read after the press frame, with the finger still down; the next ten frames must not move
    // the content from here.
    float held = ContentLeft();
    scene.testEngine.Frames(10);
    EXPECT_EQ(glm::vec2(0.0f), scroll->Velocity());
    EXPECT_FLOAT_EQ(held, ContentLeft());
}

TEST_F(ScrollRectTest, ElasticContentGivesWayAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    scene.Press({600, 500});
    scene.Move({700, 500});
    scene.Move({800, 500});
    // The finger has moved 200 px past the left end, so this is how far the content gave way, and
    // it has to be between 20 and 200. Inertia is still off here, so the way back after the
    // release does not depend on it.
    float pulled = ContentLeft() - 400.0f;
    EXPECT_GT(pulled, 20.0f);
    EXPECT_LT(pulled, 200.0f) << "pulled past the end, it follows the finger less";
    scene.Release({800, 500});
    scene.testEngine.Seconds(1);
    EXPECT_NEAR(400.0f, ContentLeft(), 0.5f);
    EXPECT_EQ(glm::vec2(0.0f), scroll->Velocity());
}

TEST_F(ScrollRectTest, AButtonInsideClicksOnATapAndScrollsOnADrag) {
    GameObject* buttonObject =
        scene.Box("button", content->GetGameObject(), {100, 100}, {100, 100});
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    scene.testEngine.Frames(1);

    // The button covers 450 to 550 on screen. Moving 9 px is still a tap: it clicks and leaves the
    // content where it was.
    scene.Press({500, 500});
    scene.Move({509, 500});
    scene.Release({509, 500});
    EXPECT_EQ(1, clicks);
    EXPECT_FLOAT_EQ(400.0f, ContentLeft());

    scene.Press({500, 500});
    scene.Move({450, 500});
    EXPECT_FALSE(button->IsPressed()) << "the button lets go when the scroll takes over";
    // The button travels with the content, so the finger comes up over it again.
    scene.Move({440, 500});
    // The content has moved 60 px, which puts the button's centre at 440, right under the finger.
    // The count staying at 1 shows that a drag cancels the click even when the release is over the
    // button.
    scene.Release({440, 500});
    EXPECT_EQ(1, clicks);
    EXPECT_FLOAT_EQ(340.0f, ContentLeft());
}

TEST_F(ScrollRectTest, ASecondFingerDoesNotTakeOverTheDrag) {
    scene.Press({700, 500}, 0);
    scene.Move({650, 500}, 0);
    scene.Press({500, 500}, 1);
    // Pointer 1 moves 200 px, but the drag belongs to pointer 0, whose 50 px alone bring the left
    // edge to 350.
    scene.Move({300, 500}, 1);
    EXPECT_FLOAT_EQ(350.0f, ContentLeft());
    scene.Move({600, 500}, 0);
    EXPECT_FLOAT_EQ(300.0f, ContentLeft());
    scene.Release({600, 500}, 0);
    // Pointer 1 is still down after pointer 0 lets go, yet it does not inherit the drag.
    scene.Move({200, 500}, 1);
    scene.Release({200, 500}, 1);
    EXPECT_FLOAT_EQ(300.0f, ContentLeft());
}

}  // namespace
