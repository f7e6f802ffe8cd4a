#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AlphaMask.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

// An alpha mask lets its children through only where its graphic is opaque.

using namespace engine;
using namespace rendertest;

namespace {

constexpr int kShape = 64;

// A disc: opaque within `radius` of the centre of a kShape-square picture, clear outside.
std::shared_ptr<Texture> Disc(float radius, float insideAlpha = 1.0f) {
    return PaintedTexture(kShape, kShape, [=](int x, int y) {
        float dx = x + 0.5f - kShape / 2.0f, dy = y + 0.5f - kShape / 2.0f;
        bool inside = dx * dx + dy * dy <= radius * radius;
        return glm::vec4(1, 1, 1, inside ? insideAlpha : 0.0f);
    });
}

class AlphaMaskTest : public ::testing::Test {
protected:
    AlphaMaskTest() : engine({}, Screen(200, 100)) {
        engine.MakeScene();
        canvas = MakeCanvas();
        MakeImage(canvas, {0, 0}, {200, 100}, kBlue, "Background");
    }
    // A 64-pixel mask with its bottom-left corner at `corner`, and a red picture under it that
    // covers the whole screen.
    Image* MaskWithPicture(GameObject* parent, const glm::vec2& corner,
                           const std::shared_ptr<Texture>& shape) {
        Image* mask = MakeImage(parent, corner, {kShape, kShape}, glm::vec4(1), "Spot");
        mask->sprite = Sprite::WholeTexture(shape, "spot");
        mask->GetGameObject()->AddComponent<AlphaMask>();
        MakeImage(mask->GetGameObject(), -corner, {200, 100}, kRed, "Room");
        return mask;
    }
    static int Row(int yUp) { return 99 - yUp; }

    testkit::TestEngine engine;
    GameObject* canvas = nullptr;
};

TEST_F(AlphaMaskTest, ThePictureShowsOnlyInsideTheShape) {
    MaskWithPicture(canvas, {20, 20}, Disc(30));
    // With the software renderer's rectangle blits and with triangles, as on a graphics card.
    for (bool blits : {true, false}) {
        SCOPED_TRACE(blits ? "rectangle blits" : "triangles");
        Renderer::Current()->SetRectangleBlits(blits);
        Frame frame = DrawFrame(engine);
        EXPECT_PIXEL(frame, 52, Row(52), kRed);       // the centre of the disc
        EXPECT_PIXEL(frame, 52 + 26, Row(52), kRed);  // near its edge
        EXPECT_PIXEL(frame, 22, Row(22), kBlue);      // the mask's corner, outside the disc
        EXPECT_PIXEL(frame, 150, Row(50), kBlue);     // beyond the mask
        EXPECT_PIXEL(frame, 5, Row(5), kBlue);
    }
}

TEST_F(AlphaMaskTest, AHalfClearShapeLetsHalfThePictureThrough) {
    MaskWithPicture(canvas, {20, 20}, Disc(40, 0.5f));
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 52, Row(52), glm::vec4(0.5f, 0.0f, 0.5f, 1.0f));
}

TEST_F(AlphaMaskTest, TheShapeIsDrawnOnlyWhenAskedAndMovesTheWindowWithIt) {
    Image* mask = MaskWithPicture(canvas, {20, 20}, Disc(30));
    Frame hidden = DrawFrame(engine);
    // Only the picture's own pixels show: where the child does not reach, the shape is unseen.
    mask->color = kGreen;
    GameObject* room = GameObject::Find("Room");
    PlaceRect(room, {-20, -20}, {52, 200});  // covers the disc's left half only
    mask->GetGameObject()->GetComponent<AlphaMask>()->showMaskGraphic = true;
    Frame shown = DrawFrame(engine);
    EXPECT_PIXEL(hidden, 60, Row(52), kRed);
    EXPECT_PIXEL(shown, 40, Row(52), kRed);    // the picture over the shape
    EXPECT_PIXEL(shown, 60, Row(52), kGreen);  // the shape itself where no picture is
    EXPECT_PIXEL(shown, 22, Row(22), kBlue);   // neither outside the shape

    // Moved, the window moves; its picture, a child, moves with it.
    PlaceRect(mask->GetGameObject(), {120, 20}, {kShape, kShape});
    Frame moved = DrawFrame(engine);
    EXPECT_PIXEL(moved, 52, Row(52), kBlue);
    EXPECT_PIXEL(moved, 140, Row(52), kRed);
    EXPECT_PIXEL(moved, 160, Row(52), kGreen);
}

TEST_F(AlphaMaskTest, AClipAboveCutsTheWindowAndAnInnerMaskDrawsWithoutMasking) {
    GameObject* clip = GameObject::CreateUI("Clip", canvas->GetTransform());
    PlaceRect(clip, {0, 0}, {52, 100});
    clip->AddComponent<RectMask2D>();
    Image* outer = MaskWithPicture(clip, {20, 20}, Disc(30));
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 45, Row(52), kRed);
    EXPECT_PIXEL(frame, 60, Row(52), kBlue);  // cut by the clip

    // A mask inside the masked picture: its own children are drawn, still within the outer one.
    MaskWithPicture(GameObject::Find("Room"), {0, 0}, Disc(4));
    Frame nested = DrawFrame(engine);
    EXPECT_PIXEL(nested, 45, Row(52), kRed);
    EXPECT_PIXEL(nested, 22, Row(22), kBlue);  // the outer shape still masks
    EXPECT_NE(nullptr, outer);
}

TEST_F(AlphaMaskTest, AMaskOffTheScreenOrFadedOutDrawsNothingAndKeepsTheRestRight) {
    Image* mask = MaskWithPicture(canvas, {400, 20}, Disc(30));
    Frame away = DrawFrame(engine);
    EXPECT_PIXEL(away, 100, Row(50), kBlue);
    PlaceRect(mask->GetGameObject(), {20, 20}, {kShape, kShape});
    mask->GetGameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    MakeImage(canvas, {150, 10}, {20, 20}, kYellow, "After");
    Frame faded = DrawFrame(engine);
    EXPECT_PIXEL(faded, 52, Row(52), kBlue);
    EXPECT_PIXEL(faded, 160, Row(20), kYellow);  // what comes after a mask is drawn as usual
}

// In a window the renderer may be a graphics card's, which multiplies the mask on the device;
// where no display exists the test is skipped (the tests run without one; run it with a display
// and SDL_VIDEODRIVER unset to see that path).
TEST(WindowedAlphaMaskTest, ThePictureShowsOnlyInsideTheShape) {
    testkit::LogCapture logs;
    testkit::TempDir folder;
    EngineConfig config = Screen(200, 100);
    config.headless = false;
    config.dataDir = folder.Path();
    SceneRegistry registry;
    registry.Register("Window", [](Scene&) {
        GameObject* canvas = MakeCanvas();
        MakeImage(canvas, {0, 0}, {200, 100}, kBlue, "Background");
        Image* mask = MakeImage(canvas, {20, 20}, {kShape, kShape}, glm::vec4(1), "Spot");
        mask->sprite = Sprite::WholeTexture(Disc(30), "spot");
        mask->GetGameObject()->AddComponent<AlphaMask>();
        MakeImage(mask->GetGameObject(), {-20, -20}, {200, 100}, kRed, "Room");
    });
    Engine engine(config, std::move(registry), std::make_unique<VirtualClock>());
    Renderer* renderer = engine.GetSystem<Renderer>();
    ASSERT_TRUE(renderer);
    if (!renderer->HasWindow()) GTEST_SKIP() << "no video driver here";
    engine.Scenes().LoadScene("Window");
    engine.RunFrames(2);
    ASSERT_TRUE(renderer->SaveScreenshot(folder.Path() / "mask.png"));
    Frame shot = LoadPng(folder.Path() / "mask.png");
    ASSERT_TRUE(shot);
    EXPECT_PIXEL(shot, 52, 99 - 52, kRed);
    EXPECT_PIXEL(shot, 22, 99 - 22, kBlue);
    EXPECT_PIXEL(shot, 150, 99 - 50, kBlue);
}

}  // namespace
