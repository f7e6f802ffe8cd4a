#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// With a window, a frame that would draw what the last one drew is neither drawn nor presented;
// any change that alters a pixel draws again.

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

TEST_F(UnchangedFrameTest, HeadlessFramesAreAlwaysDrawnUnlessAsked) {
    renderer->SetSkipUnchangedFrames(false);
    EXPECT_EQ(5u, Presented(5));
}

}  // namespace
