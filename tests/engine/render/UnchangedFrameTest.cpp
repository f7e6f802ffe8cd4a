#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Find.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "testkit/TempDir.h"

// With a window, a frame that would draw what the last one drew is neither drawn nor presented;
// any change that alters a pixel draws again. The software renderer draws only around changes.

using namespace engine;
using namespace rendertest;

namespace {

class UnchangedFrameTest : public ::testing::Test {
protected:
    UnchangedFrameTest() : engine({}, Screen(200, 100)) {
        engine.MakeScene();
        renderer = Renderer::Current();
        renderer->SetSkipUnchangedFrames(true);
        canvas = MakeCanvas();
        image = MakeImage(canvas, {10, 10}, {50, 50}, kRed);
    }
    // How many of the next frames were drawn and presented.
    uint64_t Presented(int frames = 5) {
        uint64_t before = renderer->PresentedFrames();
        engine.Frames(frames);
        return renderer->PresentedFrames() - before;
    }

    testkit::TestEngine engine;
    Renderer* renderer = nullptr;
    GameObject* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(UnchangedFrameTest, AStillScreenIsPresentedOnceAndEveryChangeDrawsAgain) {
    EXPECT_EQ(1u, Presented(10)) << "the first frame, then nothing new";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    Text* label = nullptr;
    const std::vector<Change> changes = {
        {"a colour", [&] { image->color = kGreen; }},
        {"a place",
         [&] {
             PlaceRect(image->GetGameObject(), {20, 10}, {50, 50});
         }},
        {"a picture", [&] { image->sprite = Sprite::WholeTexture(QuadrantTexture(), "quad"); }},
        {"another picture of the same kind",
         [&] { image->sprite = Sprite::WholeTexture(QuadrantTexture(), "quad"); }},
        {"a new object",
         [&] {
             GameObject* object = GameObject::CreateUI("Label", canvas->GetTransform());
             PlaceRect(object, {100, 20}, {90, 40});
             label = object->AddComponent<Text>();
             label->text.push_back('1');
         }},
        {"a text", [&] { label->text.back() = '2'; }},
        {"a fade", [&] { canvas->AddComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"a hidden object", [&] { image->GetGameObject()->SetActive(false); }},
        {"the window uncovered", [&] { renderer->Invalidate(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_EQ(1u, Presented());
    }
    EXPECT_EQ(0u, Presented());
}

TEST_F(UnchangedFrameTest, TheFrameDrawnAfterASkipShowsTheChange) {
    engine.Frames(3);
    image->color = kBlue;
    engine.Frames(1);
    Frame frame = renderer->CaptureFrame();
    EXPECT_PIXEL(frame, 30, 70, kBlue);
}

// The software renderer draws again only around what changed; the rest stays as it was.
TEST_F(UnchangedFrameTest, OnlyTheAreaOfAChangeIsDrawnAgain) {
    renderer->SetSkipUnchangedFrames(false);
    Image* other = MakeImage(canvas, {120, 10}, {50, 50}, kYellow);
    engine.Frames(2);
    EXPECT_EQ(0, renderer->LastDrawnPixels()) << "nothing changed";
    image->color = kBlue;
    engine.Frames(1);
    const int64_t drawn = renderer->LastDrawnPixels();
    EXPECT_GE(drawn, 50 * 50) << "the whole image";
    EXPECT_LE(drawn, 54 * 54) << "and a pixel around it, not the screen";
    Frame frame = renderer->CaptureFrame();
    EXPECT_PIXEL(frame, 30, 70, kBlue);
    EXPECT_PIXEL(frame, 140, 70, kYellow);
    // Moved, it is drawn again where it was and where it is now.
    PlaceRect(other->GetGameObject(), {130, 10}, {50, 50});
    engine.Frames(1);
    frame = renderer->CaptureFrame();
    EXPECT_PIXEL(frame, 125, 70, glm::vec4(0, 0, 0, 1));  // the clear colour again
    EXPECT_PIXEL(frame, 175, 70, kYellow);
    EXPECT_LE(renderer->LastDrawnPixels(), 64 * 54);
}

TEST_F(UnchangedFrameTest, HeadlessFramesAreAlwaysDrawnUnlessAsked) {
    renderer->SetSkipUnchangedFrames(false);
    EXPECT_EQ(5u, Presented(5));
}

}  // namespace

namespace {

// Jumps to every time the engine waits for, and notes how long each frame was given.
class RecordingClock : public Clock {
public:
    explicit RecordingClock(std::vector<double>& intervals) : intervals_(intervals) {}
    double Now() override { return now_; }
    void WaitUntil(double seconds) override {
        intervals_.push_back(seconds - now_);
        now_ = std::max(now_, seconds);
    }

private:
    std::vector<double>& intervals_;
    double now_ = 0;
};

// The frame intervals of a still picture, 90 frames, then of one change after it.
std::vector<double> IntervalsOfAStillPictureThenAChange(bool headless) {
    testkit::TempDir folder;
    EngineConfig config = Screen(200, 100);
    config.headless = headless;
    config.dataDir = folder.Path();
    SceneRegistry registry;
    registry.Register("Still", [](Scene&) { MakeImage(MakeCanvas(), {10, 10}, {50, 50}, kRed); });
    std::vector<double> intervals;
    Engine engine(config, std::move(registry), std::make_unique<RecordingClock>(intervals));
    engine.GetSystem<Renderer>()->SetSkipUnchangedFrames(true);
    engine.Scenes().LoadScene("Still");
    engine.RunFrames(90);
    FindObjectOfType<Image>()->color = kGreen;
    engine.RunFrames(1);
    return intervals;
}

}  // namespace

// A window whose picture stays the same for a second is looked at 30 times a second instead of
// 60; the frame that changes a pixel brings the full rate back. Headless time is never slowed.
TEST(IdleFrameRateTest, AStillWindowIsLookedAtHalfAsOftenUntilAPixelChanges) {
    const double full = 1.0 / 60, idle = 1.0 / 30;
    std::vector<double> window = IntervalsOfAStillPictureThenAChange(false);
    ASSERT_EQ(91u, window.size());
    for (size_t frame = 0; frame < 60; ++frame) EXPECT_NEAR(full, window[frame], 1e-9) << frame;
    for (size_t frame = 61; frame < 90; ++frame) EXPECT_NEAR(idle, window[frame], 1e-9) << frame;
    EXPECT_NEAR(full, window[90], 1e-9) << "the changed frame";

    for (double interval : IntervalsOfAStillPictureThenAChange(true))
        EXPECT_NEAR(full, interval, 1e-9);
}
