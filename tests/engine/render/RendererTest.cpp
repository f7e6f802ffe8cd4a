/*
 * Draws small scenes in a 200 x 100 engine and checks single pixels of the finished frame for
 * geometry, draw order, layers and cameras. The usual path is to build objects with the helpers,
 * call DrawFrame and sample the Frame it returns; a change to an object shows only in the next
 * frame, so tests draw again after it. Scene and screen coordinates count y up from the bottom,
 * frame rows count down from the top. The last two tests need a window, so they build their own
 * engine and skip themselves where none opens.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

using namespace engine;
using namespace rendertest;

namespace {

class RendererTest : public ::testing::Test {
protected:
    // The scene is made before the test body runs, so the helpers can create objects at once; each
    // TEST_F gets a fresh fixture and with it a new engine.
    RendererTest() : engine({}, Screen(200, 100)) { engine.MakeScene(); }

    // A camera showing one world unit as 100 pixels, the world origin at the screen centre.
    Camera* MakeCamera() {
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        // Half the visible height: 0.5 shows one unit over 100 rows and, at this screen's shape, x
        // from -1 to 1.
        camera->orthographicSize = 0.5f;
        camera->backgroundColor = {0, 0, 0, 1};
        return camera;
    }

    // A sprite's side in world units is its texture's side divided by pixelsPerUnit: 64 / 64 and 8
    // / 8 both give one unit. Sprites made here share one place, so they cover each other unless a
    // test moves them.
    SpriteRenderer* MakeSprite(const std::shared_ptr<Texture>& texture, float pixelsPerUnit,
                               const std::string& name = "Sprite") {
        // The pivot in the middle lets turns and mirrorings leave the sprite on the same pixels.
        auto sprite =
            std::make_shared<Sprite>(texture, glm::vec4(0, 0, texture->Width(), texture->Height()),
                                     glm::vec2(0.5f), pixelsPerUnit, name);
        auto* renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        return renderer;
    }

    testkit::TestEngine engine;
};

TEST_F(RendererTest, YUpRectangleNearTheBottomLeftLandsAtTheBottomLeftOfTheFrameAndPng) {
    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, {10, 10}, {40, 20}, kRed);
    Frame frame = DrawFrame(engine);
    ASSERT_TRUE(frame);
    ASSERT_EQ(200, frame.width);
    ASSERT_EQ(100, frame.height);
    // y 10..30 up from the bottom are rows 70..90 from the top.
    EXPECT_PIXEL(frame, 12, 88, kRed);
    // With the sample above, this lies just inside opposite corners of the rectangle, so a shift
    // of a few pixels shows.
    EXPECT_PIXEL(frame, 48, 71, kRed);
    EXPECT_PIXEL(frame, 30, 20, glm::vec4(0, 0, 0, 1));  // the same x near the top stays clear
    EXPECT_PIXEL(frame, 30, 95, glm::vec4(0, 0, 0, 1));  // below the rectangle

    testkit::TempDir folder;
    std::filesystem::path png = folder.Path() / "shot.png";
    // Sampling the file at the same points catches rows saved upside down even when the frame is
    // right.
    ASSERT_TRUE(Renderer::Current()->SaveScreenshot(png));
    Frame loaded = LoadPng(png);
    ASSERT_TRUE(loaded);
    EXPECT_PIXEL(loaded, 12, 88, kRed);
    EXPECT_PIXEL(loaded, 30, 20, glm::vec4(0, 0, 0, 1));
}

// The colours follow from where the quadrants of the upright picture go. A quarter turn about z is
// anticlockwise: green moves from top right to top left, yellow to top right, red to bottom left
// and blue to bottom right.
struct MirrorCase {
    const char* name;
    glm::vec3 euler;
    glm::vec3 scale;
    bool flipX, flipY;
    // Colours seen at the sprite's top-left, top-right, bottom-left, bottom-right on screen.
    glm::vec4 topLeft, topRight, bottomLeft, bottomRight;
};

TEST_F(RendererTest, WorldSpritesAreMirroredTurnedAndFlippedAsTheirTransformsSay) {
    const MirrorCase cases[] = {
        {"upright", {0, 0, 0}, {1, 1, 1}, false, false, kRed, kGreen, kBlue, kYellow},
        {"half turn about y", {0, 180, 0}, {1, 1, 1}, false, false, kGreen, kRed, kYellow, kBlue},
        {"negative x scale", {0, 0, 0}, {-1, 1, 1}, false, false, kGreen, kRed, kYellow, kBlue},
        {"flipX", {0, 0, 0}, {1, 1, 1}, true, false, kGreen, kRed, kYellow, kBlue},
        {"flipX undoes negative scale",
         {0, 0, 0},
         {-1, 1, 1},
         true,
         false,
         kRed,
         kGreen,
         kBlue,
         kYellow},
        {"half turn about z", {0, 0, 180}, {1, 1, 1}, false, false, kYellow, kBlue, kGreen, kRed},
        {"quarter turn about z", {0, 0, 90}, {1, 1, 1}, false, false, kGreen, kYellow, kRed, kBlue},
        {"half turn about x", {180, 0, 0}, {1, 1, 1}, false, false, kBlue, kYellow, kRed, kGreen},
        {"flipY", {0, 0, 0}, {1, 1, 1}, false, true, kBlue, kYellow, kRed, kGreen},
        {"negative y scale", {0, 0, 0}, {1, -1, 1}, false, false, kBlue, kYellow, kRed, kGreen},
    };
    MakeCamera();
    SpriteRenderer* sprite = MakeSprite(QuadrantTexture(64), 64.0f);  // one unit: 100 pixels
    // Both ways of drawing must give the same colours for each case.
    for (bool blits : {true, false})
        for (const MirrorCase& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(blits ? "rectangle blits" : "triangles only");
            Renderer::Current()->SetRectangleBlits(blits);
            // One sprite serves all passes, so everything a case can vary is set each time; a
            // value left out would carry over from the case before.
            sprite->GetTransform()->SetLocalEulerAngles(c.euler);
            sprite->GetTransform()->SetLocalScale(c.scale);
            sprite->flipX = c.flipX;
            sprite->flipY = c.flipY;
            Frame frame = DrawFrame(engine);
            // The sprite covers x 50..150 and the whole height.
            EXPECT_PIXEL(frame, 75, 25, c.topLeft);
            // The four samples are the middles of the 50 x 50 quadrants, away from edges where
            // colours could mix.
            EXPECT_PIXEL(frame, 125, 25, c.topRight);
            EXPECT_PIXEL(frame, 75, 75, c.bottomLeft);
            EXPECT_PIXEL(frame, 125, 75, c.bottomRight);
            EXPECT_PIXEL(frame, 25, 50, glm::vec4(0, 0, 0, 1));
        }
}

// A flat picture scaled to nothing in depth (a mirrored fish, say) is drawn as with depth 1,
// drawn as triangles too (the way a graphics card draws, and a turned picture always goes).
TEST_F(RendererTest, ACanvasImageWithoutDepthScaleIsDrawnAsWithDepth) {
    GameObject* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, {20, 20}, {60, 60}, kRed);
    image->sprite = Sprite::WholeTexture(QuadrantTexture(), "quadrants");
    // The pivot now lies at (20, 20), so the picture covers -10..50 both ways instead of 20..80.
    // Mirrored, its red quadrant spans 20..50 in x and in y counted up, which holds the sample at
    // (35, 35).
    image->GetRectTransform()->pivot = {0.5f, 0.5f};
    for (bool blits : {true, false}) {
        SCOPED_TRACE(blits ? "rectangle blits" : "triangles");
        Renderer::Current()->SetRectangleBlits(blits);
        // Drawn again for each setting, so the two frames compared come from the same way of
        // drawing.
        image->GetTransform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        Frame deep = DrawFrame(engine);
        image->GetTransform()->SetLocalScale({-1.0f, 1.0f, 0.0f});
        Frame flat = DrawFrame(engine);
        EXPECT_PIXEL(flat, 35, 100 - 35, kRed);  // the red top-left, mirrored to the right
        EXPECT_TRUE(deep.rgba == flat.rgba);
    }
}

// Under a parent scaled to nothing in depth, a place set in world coordinates cannot be
// worked out: the picture is not drawn, and the frame still ends (it used to split the
// picture's triangles without end).
TEST_F(RendererTest, APictureWithoutAPlaceIsNotDrawnAndTheFrameEnds) {
    GameObject* canvas = MakeCanvas();
    Image* parent = MakeImage(canvas, {20, 20}, {60, 60}, kBlue, "Flat");
    // Set before the child is placed: its SetPosition has to undo this scale, and a depth of 0 has
    // no inverse.
    parent->GetTransform()->SetLocalScale({-1.0f, 1.0f, 0.0f});
    Image* child = MakeImage(parent->GetGameObject(), {0, 0}, {400, 400}, kRed, "Lost");
    child->GetTransform()->SetPosition({100.0f, 50.0f, 0.0f});
    Renderer::Current()->SetRectangleBlits(false);
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 150, 50, glm::vec4(0, 0, 0, 1));
}

TEST_F(RendererTest, CanvasImageTurnedHalfwayAboutYIsMirrored) {
    GameObject* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, {0, 0}, {100, 100}, {1, 1, 1, 1});
    image->sprite = std::make_shared<Sprite>(QuadrantTexture(64), glm::vec4(0, 0, 64, 64));
    auto* rect = image->GetRectTransform();
    // Centred on (100, 50), the picture covers x 50..150 and the full height, and the half turn
    // swaps its sides without moving it.
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {100, 50};
    rect->SetLocalEulerAngles({0, 180, 0});
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 75, 25, kGreen);
    EXPECT_PIXEL(frame, 125, 25, kRed);
    EXPECT_PIXEL(frame, 75, 75, kYellow);
    EXPECT_PIXEL(frame, 125, 75, kBlue);
}

TEST_F(RendererTest, NestedRotationsAddUp) {
    GameObject* canvas = MakeCanvas();
    // A pivot at (100, 50) turned a quarter anticlockwise; its child sits 30 to its right, so on
    // screen 30 above it; the grandchild, turned another quarter, sits 20 to the child's right,
    // which after half a turn in all is 20 to the left.
    GameObject* pivot = GameObject::CreateUI("Pivot", canvas->GetTransform());
    PlaceRect(pivot, {100, 50}, {0, 0})->SetLocalEulerAngles({0, 0, 90});
    Image* child = MakeImage(pivot, {30, 0}, {10, 10}, kRed, "Child");
    child->GetRectTransform()->pivot = {0.5f, 0.5f};
    child->GetRectTransform()->SetLocalEulerAngles({0, 0, 90});
    Image* grandchild = MakeImage(child->GetGameObject(), {20, 0}, {6, 6}, kBlue, "Grandchild");
    // Anchored to the child's middle, the offset of 20 is counted from the point the child turns
    // about.
    grandchild->GetRectTransform()->anchorMin =
        grandchild->GetRectTransform()->anchorMax = {0.5f, 0.5f};
    grandchild->GetRectTransform()->pivot = {0.5f, 0.5f};
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 100, 100 - 1 - 80, kRed);                   // the child at (100, 80)
    EXPECT_PIXEL(frame, 80, 100 - 1 - 80, kBlue);                   // the grandchild at (80, 80)
    EXPECT_PIXEL(frame, 130, 100 - 1 - 50, glm::vec4(0, 0, 0, 1));  // not where it is unturned
    // Corners 0 and 2 are opposite, so their mean is the centre at any rotation.
    auto corners = grandchild->GetRectTransform()->WorldCorners();
    EXPECT_NEAR(80.0f, (corners[0].x + corners[2].x) / 2, 0.01f);
    EXPECT_NEAR(80.0f, (corners[0].y + corners[2].y) / 2, 0.01f);
}

TEST_F(RendererTest, WorldSpritesSortByOrderThenHierarchyAndCanvasesDrawOverThem) {
    MakeCamera();
    auto solid = [](glm::vec4 c) { return PaintedTexture(8, 8, [c](int, int) { return c; }); };
    SpriteRenderer* first = MakeSprite(solid(kRed), 8.0f, "First");
    SpriteRenderer* second = MakeSprite(solid(kBlue), 8.0f, "Second");
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 100, 50, kBlue);  // same order: later in the hierarchy in front

    first->sortingOrder = 1;
    frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 100, 50, kRed);

    // Even an order of 100 does not lift a sprite over a canvas. The green picture covers x
    // 90..110 only, so (60, 50) still shows the sprites, where 100 beats 1.
    second->sortingOrder = 100;
    MakeImage(MakeCanvas(), {90, 40}, {20, 20}, kGreen);
    frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 100, 50, kGreen);  // any canvas over any world sprite
    EXPECT_PIXEL(frame, 60, 50, kBlue);
}

TEST_F(RendererTest, TheMainCameraDrawsOnlyTheSpritesOfTheLayersInItsCullingMask) {
    Camera* camera = MakeCamera();
    auto solid = [](glm::vec4 c) { return PaintedTexture(8, 8, [c](int, int) { return c; }); };
    SpriteRenderer* back = MakeSprite(solid(kRed), 8.0f, "Back");
    SpriteRenderer* front = MakeSprite(solid(kBlue), 8.0f, "Front");
    front->GetGameObject()->SetLayer(5);
    EXPECT_PIXEL(DrawFrame(engine), 100, 50, kBlue);

    camera->cullingMask = ~(1 << 5);
    EXPECT_PIXEL(DrawFrame(engine), 100, 50, kRed);
    camera->cullingMask = 1 << 5;
    back->GetGameObject()->SetLayer(31);
    // Blue now sorts behind red, so seeing it proves that red was left out by the mask and not
    // merely covered.
    front->sortingOrder = -1;
    EXPECT_PIXEL(DrawFrame(engine), 100, 50, kBlue);
    EXPECT_TRUE(camera->SeesLayer(5));
    EXPECT_FALSE(camera->SeesLayer(31));
    // The mask has one bit for each layer from 0 to 31; shifting a 32-bit int by 32 or -1 is
    // undefined in C++, so these numbers must be refused by range.
    EXPECT_FALSE(camera->SeesLayer(32));
    EXPECT_FALSE(camera->SeesLayer(-1));
}

TEST_F(RendererTest, CanvasesDrawBySortingOrderThenCreation) {
    // The front canvas is created first, so creation order alone cannot give the expected result.
    GameObject* front = MakeCanvas(5);
    GameObject* back = MakeCanvas(-1);
    GameObject* middleFirst = MakeCanvas(0);
    GameObject* middleSecond = MakeCanvas(0);
    // All four pictures start at the left edge and get narrower towards the front, so each stripe
    // of 50 pixels shows another canvas on top. At x 75 both canvases of order 0 have a picture,
    // and the later one, green, wins.
    MakeImage(front, {0, 0}, {50, 100}, kRed);
    MakeImage(back, {0, 0}, {200, 100}, kBlue);
    MakeImage(middleFirst, {0, 0}, {150, 100}, kYellow);
    MakeImage(middleSecond, {0, 0}, {100, 100}, kGreen);
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 25, 50, kRed);
    EXPECT_PIXEL(frame, 75, 50, kGreen);
    EXPECT_PIXEL(frame, 125, 50, kYellow);
    EXPECT_PIXEL(frame, 175, 50, kBlue);
    EXPECT_EQ(
        (std::vector<Canvas*>{back->GetComponent<Canvas>(), middleFirst->GetComponent<Canvas>(),
                              middleSecond->GetComponent<Canvas>(), front->GetComponent<Canvas>()}),
        Canvas::AllInDrawOrder());
}

TEST_F(RendererTest, InactiveAndDisabledThingsAreNotDrawn) {
    GameObject* canvas = MakeCanvas();
    Image* hidden = MakeImage(canvas, {0, 0}, {100, 100}, kRed);
    Image* disabled = MakeImage(canvas, {100, 0}, {100, 100}, kRed);
    // One is switched off through its object, the other through its component; each fills its own
    // half, so each sample tests one way.
    hidden->GetGameObject()->SetActive(false);
    disabled->SetEnabled(false);
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 50, 50, glm::vec4(0, 0, 0, 1));
    EXPECT_PIXEL(frame, 150, 50, glm::vec4(0, 0, 0, 1));
    EXPECT_TRUE(canvas->GetComponent<Canvas>()->GraphicsInDrawOrder().empty());
}

TEST_F(RendererTest, CameraConvertsBetweenWorldAndScreen) {
    Camera* camera = MakeCamera();
    camera->GetTransform()->SetPosition({1, 0, -10});
    EXPECT_EQ(camera, Camera::Main());
    // Half a unit right of the camera and a quarter above it: x is 100 + 50 = 150, y is 50 + 25 =
    // 75 from the bottom.
    glm::vec3 screen = camera->WorldToScreenPoint({1.5f, 0.25f, 0});
    EXPECT_NEAR(150.0f, screen.x, 1e-3f);
    EXPECT_NEAR(75.0f, screen.y, 1e-3f);
    EXPECT_NEAR(10.0f, screen.z, 1e-3f);  // distance in front of the camera
    // The third number is the distance from the camera, so 10 from z -10 gives z 0; screen x 0 is
    // 100 pixels left of the centre, thus 1 - 1 = 0.
    glm::vec3 world = camera->ScreenToWorldPoint({0, 100, 10});
    EXPECT_NEAR(0.0f, world.x, 1e-3f);
    EXPECT_NEAR(0.5f, world.y, 1e-3f);
    EXPECT_NEAR(0.0f, world.z, 1e-3f);
    Ray ray = camera->ScreenPointToRay({100, 50});
    EXPECT_NEAR(1.0f, ray.origin.x, 1e-3f);
    EXPECT_NEAR(-10.0f, ray.origin.z, 1e-3f);
    EXPECT_NEAR(1.0f, ray.direction.z, 1e-3f);

    // A second camera tagged as the main one wins; disabling it hands back to the first.
    GameObject* other = GameObject::Create("Other");
    auto* tagged = other->AddComponent<Camera>();
    other->SetTag("MainCamera");
    EXPECT_EQ(tagged, Camera::Main());
    tagged->SetEnabled(false);
    EXPECT_EQ(camera, Camera::Main());
    // The other camera still exists but is disabled, so none counts as the main one.
    GameObject::DestroyImmediate(camera->GetGameObject());
    EXPECT_EQ(nullptr, Camera::Main());
}

TEST_F(RendererTest, BackgroundIsTheMainCamerasColour) {
    MakeCamera()->backgroundColor = {0, 0, 1, 1};
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 0, 0, kBlue);
    EXPECT_PIXEL(frame, 199, 99, kBlue);
}

TEST_F(RendererTest, ScreenshotsAfterAFrameAndPeriodically) {
    testkit::TempDir folder;
    MakeImage(MakeCanvas(), {0, 0}, {20, 20}, kRed);
    Renderer* renderer = Renderer::Current();
    renderer->SaveScreenshotAfterFrame(folder.Path() / "nested" / "after.png");
    // The call only notes the request. The folder does not exist yet either, so saving has to
    // create it.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "nested" / "after.png"));
    engine.Frames(1);
    Frame after = LoadPng(folder.Path() / "nested" / "after.png");
    ASSERT_TRUE(after);
    EXPECT_EQ(200, after.width);

    // Every 0.21 s of game time for half a second: at its start, 0.21 and 0.42.
    renderer->SaveScreenshotsEvery(0.21, folder.Path() / "every");
    engine.Frames(30);
    // A fourth picture would be due at 0.63 s; the 30 frames after the stop pass that time and
    // would bring it if the timer still ran.
    renderer->StopPeriodicScreenshots();
    engine.Frames(30);
    for (const char* name :
         {"screenshot_00001.png", "screenshot_00002.png", "screenshot_00003.png"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "every" / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "every" / "screenshot_00004.png"));
}

TEST_F(RendererTest, HeadlessFrameFollowsTheScreenSizeAndKeepsItsPictures) {
    GameObject* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, {0, 0}, {10, 10}, {1, 1, 1, 1});
    // A sprite's rectangle counts y from the texture's top row, so this is the lower left
    // quadrant.
    image->sprite = std::make_shared<Sprite>(QuadrantTexture(8), glm::vec4(0, 4, 4, 4));  // blue
    Frame frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 5, 95, kBlue);

    // A shorter frame moves the picture, which stays at the bottom, from rows 90..100 to 70..80.
    engine->SetScreenSize(120, 80);
    frame = DrawFrame(engine);
    ASSERT_EQ(120, frame.width);
    ASSERT_EQ(80, frame.height);
    EXPECT_PIXEL(frame, 5, 75, kBlue);  // uploaded again to the new renderer
    EXPECT_PIXEL(frame, 60, 40, glm::vec4(0, 0, 0, 1));
}

// With a window (SDL's dummy video driver in tests) the same scene draws, and a screenshot taken
// between frames draws the frame again, since a presented back buffer cannot be read.
TEST(WindowedRendererTest, DrawsIntoTheWindowAndScreenshotsStillWork) {
    // Declared before the engine, so it catches the messages of its start and outlives it.
    testkit::LogCapture logs;
    testkit::TempDir folder;
    EngineConfig config = Screen(160, 90);
    config.headless = false;
    config.dataDir = folder.Path();
    config.assetsDir = COUNT_ALONG_ASSETS_DIR;
    SceneRegistry registry;
    registry.Register("Window", [](Scene&) {
        GameObject* canvas = MakeCanvas();
        MakeImage(canvas, {0, 0}, {40, 30}, kRed);
    });
    Engine engine(config, std::move(registry), std::make_unique<VirtualClock>());
    Renderer* renderer = engine.GetSystem<Renderer>();
    ASSERT_TRUE(renderer);
    // The renderer is there even when no window could be opened, so that has to be asked
    // separately.
    if (!renderer->HasWindow()) GTEST_SKIP() << "no video driver here: " << logs.Dump();
    engine.Scenes().LoadScene("Window");
    engine.RunFrames(2);
    ASSERT_TRUE(renderer->SaveScreenshot(folder.Path() / "window.png"));
    Frame shot = LoadPng(folder.Path() / "window.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(160, shot.width);
    EXPECT_PIXEL(shot, 10, 85, kRed);
    EXPECT_PIXEL(shot, 100, 20, glm::vec4(0, 0, 0, 1));
}

// The window takes the game's icon from the assets folder; without one it opens all the same,
// with a warning.
TEST(WindowedRendererTest, TakesItsIconFromTheAssetsFolder) {
    for (bool shippedAssets : {true, false}) {
        SCOPED_TRACE(shippedAssets ? "the game's assets" : "an empty assets folder");
        testkit::LogCapture logs;
        testkit::TempDir folder;
        EngineConfig config = Screen(160, 90);
        config.headless = false;
        config.dataDir = folder.Path();
        config.assetsDir =
            shippedAssets ? std::filesystem::path(COUNT_ALONG_ASSETS_DIR) : folder.Path();
        // No frame is run: the icon is looked for while the engine starts. Each pass has its own
        // engine, since the folder comes in with the config.
        Engine engine(config, SceneRegistry(), std::make_unique<VirtualClock>());
        Renderer* renderer = engine.GetSystem<Renderer>();
        ASSERT_TRUE(renderer);
        if (!renderer->HasWindow()) GTEST_SKIP() << "no video driver here: " << logs.Dump();
        EXPECT_EQ(shippedAssets ? 0 : 1, logs.Count("No window icon", LogLevel::Warning))
            << logs.Dump();
    }
}

}  // namespace
