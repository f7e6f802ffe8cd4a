#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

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
