#include "engine/render/PicturePreparer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

constexpr int kWidth = 320, kHeight = 200;

// A picture with soft edges and a gradient, so any change in how it is rasterised shows.
std::shared_ptr<Sprite> SvgSprite(const std::string& fill, const std::string& name) {
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30' viewBox='0 0 40 30'>"
        "<defs><linearGradient id='g'><stop offset='0' stop-color='" +
        fill +
        "'/><stop offset='1' stop-color='#ffffff'/></linearGradient></defs>"
        "<ellipse cx='20' cy='15' rx='18.3' ry='12.7' fill='url(#g)' stroke='#203040' "
        "stroke-width='1.7'/></svg>";
    return Sprite::FromBytes({svg.begin(), svg.end()}, name);
}

Image* SvgImage(GameObject* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                const std::string& fill = "#e04030") {
    Image* image = rendertest::MakeImage(parent, position, size, {1, 1, 1, 1}, name);
    image->sprite = SvgSprite(fill, name);
    return image;
}

// A page of pictures laid out in the ways drawing meets them.
void BuildPage(Scene&) {
    GameObject* canvas = rendertest::MakeCanvas();
    canvas->GetTransform()->SetLocalPosition({0, 0, 0});
    SvgImage(canvas, "Plain", {10, 10}, {80, 60});
    SvgImage(canvas, "Fractional", {100.4f, 20.6f}, {57.3f, 41.8f}, "#30a040");
    Image* kept = SvgImage(canvas, "KeptAspect", {170, 10}, {120, 40}, "#3050e0");
    kept->preserveAspect = true;
    GameObject* scaled = GameObject::CreateUI("Scaled", canvas->GetTransform());
    rendertest::PlaceRect(scaled, {0, 100}, {100, 100});
    scaled->GetTransform()->SetLocalScale({1.5f, 1.25f, 1.0f});
    SvgImage(scaled, "InScaled", {4, 4}, {50, 40}, "#a030c0");
    Image* mirrored = SvgImage(canvas, "Mirrored", {200, 120}, {60, 50}, "#c0a020");
    mirrored->GetTransform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    Image* turned = SvgImage(canvas, "Turned", {250, 100}, {50, 40}, "#20c0c0");
    turned->GetTransform()->SetLocalRotation(glm::angleAxis(0.4f, glm::vec3(0, 0, 1)));
    Image* off = SvgImage(canvas, "Off", {100, 140}, {50, 40}, "#808080");
    off->GetGameObject()->SetActive(false);
}

SceneRegistry PageRegistry() {
    SceneRegistry registry;
    registry.Register("Page", BuildPage);
    return registry;
}

// Switched on or not.
GameObject* FindAnywhere(GameObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children()) {
        if (GameObject* found = FindAnywhere(*child, name)) return found;
    }
    return nullptr;
}

std::shared_ptr<Texture> TextureOf(const std::string& name) {
    SceneManager& scenes = Engine::Current()->Scenes();
    for (size_t i = 0; i < scenes.SceneCount(); ++i) {
        for (GameObject* root : scenes.GetSceneAt(i)->RootObjects()) {
            if (GameObject* found = FindAnywhere(*root, name))
                return found->GetComponent<Image>()->sprite->GetTexture();
        }
    }
    return nullptr;
}

// The page's first frame loaded at once, as without preparing; `blits` as the renderer's
// rectangle blits are (off, everything is drawn as on a graphics card).
Frame FirstFrameLoadedAtOnce(bool blits, const std::function<void()>& beforeDrawing = {}) {
    testkit::TestEngine engine(PageRegistry(), rendertest::Screen(kWidth, kHeight));
    engine->GetSystem<Renderer>()->SetRectangleBlits(blits);
    engine->Scenes().LoadScene("Page");
    if (beforeDrawing) beforeDrawing();
    return rendertest::DrawFrame(engine);
}

void ExpectPreparedPageDrawsAsUnprepared(bool blits) {
    const Frame unprepared = FirstFrameLoadedAtOnce(blits);
    testkit::TestEngine engine(PageRegistry(), rendertest::Screen(kWidth, kHeight));
    engine->GetSystem<Renderer>()->SetRectangleBlits(blits);
    auto* preparer = engine->GetSystem<PicturePreparer>();
    ASSERT_NE(nullptr, preparer);
    auto load = engine->Scenes().LoadSceneAsync("Page");
    load->allowSceneActivation = false;
    engine.Frames(3);
    struct Case {
        const char* name;
        bool foreseen;
    };
    const Case cases[] = {{"Plain", true},    {"Fractional", true}, {"KeptAspect", true},
                          {"InScaled", true}, {"Mirrored", true},   {"Turned", true},
                          {"Off", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = TextureOf(c.name);
        ASSERT_NE(nullptr, texture);
        EXPECT_EQ(c.foreseen ? 1u : 0u, texture->ExpectedRasterCount());
        EXPECT_EQ(0u, texture->RasterCount()) << "nothing of a page held back is drawn";
    }
    EXPECT_EQ(6u, preparer->Waiting());
    load->allowSceneActivation = true;
    const Frame prepared = rendertest::DrawFrame(engine);
    ASSERT_TRUE(load->IsDone());
    ASSERT_EQ(unprepared.rgba.size(), prepared.rgba.size());
    EXPECT_TRUE(unprepared.rgba == prepared.rgba) << "the prepared page looks different";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken by drawing in that frame: dropping would only happen in a later one.
        EXPECT_EQ(0u, TextureOf(c.name)->ExpectedRasterCount());
    }
    engine.Frames(1);
    EXPECT_EQ(0u, preparer->Waiting());
}

TEST(PicturePreparerTest, APreparedPageDrawsWhatItDrawsUnpreparedFromTheRastersMadeAhead) {
    for (bool blits : {true, false}) {
        SCOPED_TRACE(blits ? "rectangle blits" : "triangles only");
        ExpectPreparedPageDrawsAsUnprepared(blits);
    }
}

// Whatever moves a picture as the page wakes, or hides it, drawing rasterises as it always
// did, and what was made ahead for it is let go.
TEST(PicturePreparerTest, PicturesThatWakeElsewhereOrHiddenDrawAsBeforeAndLetGoOfWhatWasMade) {
    auto changeAsItWakes = [] {
        GameObject::Find("Plain")->GetComponent<RectTransform>()->sizeDelta = {90, 70};
        GameObject::Find("Fractional")->GetComponent<Image>()->SetEnabled(false);
    };
    const Frame unprepared = FirstFrameLoadedAtOnce(true, changeAsItWakes);
    testkit::TestEngine engine(PageRegistry(), rendertest::Screen(kWidth, kHeight));
    auto load = engine->Scenes().LoadSceneAsync("Page");
    load->allowSceneActivation = false;
    engine.Frames(2);
    auto plain = TextureOf("Plain"), fractional = TextureOf("Fractional");
    ASSERT_EQ(1u, plain->ExpectedRasterCount());
    ASSERT_EQ(1u, fractional->ExpectedRasterCount());
    load->allowSceneActivation = true;
    engine->Scenes().SceneLoaded.Subscribe([&](Scene*) { changeAsItWakes(); });
    const Frame prepared = rendertest::DrawFrame(engine);
    EXPECT_TRUE(unprepared.rgba == prepared.rgba) << "the prepared page looks different";
    EXPECT_EQ(glm::ivec2(90, 70), plain->LastRasterSize());
    engine.Frames(static_cast<int>(PicturePreparer::kFramesToTake) + 1);
    EXPECT_EQ(0u, plain->ExpectedRasterCount());
    EXPECT_EQ(0u, fractional->ExpectedRasterCount());
    EXPECT_EQ(0u, engine->GetSystem<PicturePreparer>()->Waiting());
}

// A page given up while held back takes what was made for it with it; the workers still busy
// or waiting are let go when the engine ends, without waiting for anything to be drawn.
TEST(PicturePreparerTest, APageGivenUpLetsGoOfItsPicturesAndTheEngineEndsWhileTheyAreMade) {
    testkit::TestEngine engine(PageRegistry(), rendertest::Screen(kWidth, kHeight));
    auto load = engine->Scenes().LoadSceneAsync("Page");
    load->allowSceneActivation = false;
    engine.Frames(1);
    auto* preparer = engine->GetSystem<PicturePreparer>();
    EXPECT_EQ(6u, preparer->Waiting());
    EXPECT_TRUE(engine->Scenes().UnloadScene("Page"));
    engine.Frames(1);
    EXPECT_EQ(0u, preparer->Waiting());
    // Prepared once more, and the engine ends at once.
    auto again = engine->Scenes().LoadSceneAsync("Page");
    again->allowSceneActivation = false;
    engine.Frames(1);
    EXPECT_EQ(6u, preparer->Waiting());
}

// A view hidden between page switches lets go of its pictures once a frame has been drawn
// without it, but not of one that frame drew elsewhere too. Made again ahead, it draws what it
// drew before, whether the workers are done when it is shown again or not.
TEST(PicturePreparerTest, AHiddenViewLetsGoOfItsPicturesAndDrawsTheSameOnceMadeAgain) {
    for (bool workersDone : {true, false}) {
        SCOPED_TRACE(workersDone ? "made before it is shown" : "shown at once");
        testkit::TestEngine engine({}, rendertest::Screen(kWidth, kHeight));
        engine.MakeScene();
        GameObject* canvas = rendertest::MakeCanvas();
        GameObject* view = GameObject::CreateUI("View", canvas->GetTransform());
        rendertest::PlaceRect(view, {0, 0}, {kWidth, kHeight});
        auto plain = SvgImage(view, "Plain", {10, 10}, {80, 60})->sprite->GetTexture();
        auto fractional = SvgImage(view, "Fractional", {100.4f, 20.6f}, {57.3f, 41.8f}, "#30a040")
                              ->sprite->GetTexture();
        Image* elsewhere = SvgImage(canvas, "Elsewhere", {200, 120}, {60, 50}, "#3050e0");
        rendertest::MakeImage(view, {120, 120}, {60, 50}, {1, 1, 1, 1}, "Shared")->sprite =
            elsewhere->sprite;
        auto shared = elsewhere->sprite->GetTexture();
        const Frame before = rendertest::DrawFrame(engine);
        ASSERT_EQ(1u, plain->RasterCount());

        auto* preparer = engine->GetSystem<PicturePreparer>();
        view->SetActive(false);
        preparer->ReleaseWhenHidden(*view);
        engine.Frames(1);
        EXPECT_EQ(1u, plain->RasterCount()) << "let go of before a frame was drawn without it";
        engine.Frames(1);
        EXPECT_EQ(0u, plain->RasterCount());
        EXPECT_EQ(0u, fractional->RasterCount());
        EXPECT_EQ(1u, shared->RasterCount()) << "a picture still shown elsewhere is kept";
        const Frame hidden = rendertest::DrawFrame(engine);
        EXPECT_FALSE(before.rgba == hidden.rgba);

        preparer->Prepare(*view);
        EXPECT_EQ(2u, preparer->Waiting());
        if (workersDone) {
            engine.Frames(1);  // sends them to the workers
            EXPECT_EQ(1u, plain->ExpectedRasterCount());
            EXPECT_EQ(1u, fractional->ExpectedRasterCount());
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            engine.Frames(1);  // uploads them ahead
        }
        view->SetActive(true);
        const Frame after = rendertest::DrawFrame(engine);
        ASSERT_EQ(before.rgba.size(), after.rgba.size());
        EXPECT_TRUE(before.rgba == after.rgba) << "the view made again looks different";
        EXPECT_EQ(0u, plain->ExpectedRasterCount()) << "drawn from what was made ahead";
        EXPECT_EQ(1u, plain->RasterCount());
    }
}

// Preparing a view again before it has let go of its pictures keeps them.
TEST(PicturePreparerTest, AViewPreparedAgainSoonAfterHidingKeepsItsPictures) {
    testkit::TestEngine engine({}, rendertest::Screen(kWidth, kHeight));
    engine.MakeScene();
    GameObject* view = rendertest::MakeCanvas();
    auto plain = SvgImage(view, "Plain", {10, 10}, {80, 60})->sprite->GetTexture();
    rendertest::DrawFrame(engine);
    auto* preparer = engine->GetSystem<PicturePreparer>();
    view->SetActive(false);
    preparer->ReleaseWhenHidden(*view);
    preparer->Prepare(*view);
    engine.Frames(3);
    EXPECT_EQ(1u, plain->RasterCount());
    EXPECT_EQ(0u, plain->ExpectedRasterCount()) << "held already, nothing is made again";
}

// An opaque picture with soft edges, a gradient and stripes, so that any pixel moved, lost or
// taken from the wrong row shows.
std::vector<uint8_t> LargeOpaqueSvg() {
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='450' height='350' viewBox='0 0 450 350'>"
        "<defs><linearGradient id='g' x2='1' y2='1'><stop offset='0' stop-color='#2060c0'/>"
        "<stop offset='1' stop-color='#f0d040'/></linearGradient></defs>"
        "<rect width='450' height='350' fill='url(#g)'/>"
        "<ellipse cx='230.3' cy='170.7' rx='150.2' ry='110.9' fill='#e04030' stroke='#203040' "
        "stroke-width='5.3'/>";
    for (int stripe = 0; stripe < 12; ++stripe) {
        std::string x = std::to_string(stripe * 37 + 3);
        svg += "<rect x='" + x + ".4' y='10.6' width='9.3' height='330' fill='#30a040'/>";
    }
    svg += "</svg>";
    return {svg.begin(), svg.end()};
}

// A picture large enough to be kept only in the part the screen shows, drawn from a raster made
// by drawing or made ahead: the screen shows the raster's own pixels, row for row. (The
// software renderer moves such a raster into its texture a band at a time.)
TEST(PicturePreparerTest, ALargePictureOnlyPartlyOnScreenShowsItsRasterPixelForPixel) {
    constexpr int kScreenWidth = 800, kScreenHeight = 600;
    const glm::ivec2 drawn{900, 700};
    // Cut at the left, the top and the bottom.
    const glm::vec2 bottomLeft{-150, -80};
    const int top = kScreenHeight - (static_cast<int>(bottomLeft.y) + drawn.y);  // -20
    const std::vector<uint8_t> svg = LargeOpaqueSvg();
    const Texture::Pixels raster = Texture::RasteriseSvg(svg, drawn);
    ASSERT_NE(nullptr, raster);
    ASSERT_EQ(drawn.x, raster->w);
    for (bool madeAhead : {false, true}) {
        SCOPED_TRACE(madeAhead ? "made ahead" : "made by drawing");
        testkit::TestEngine engine({}, rendertest::Screen(kScreenWidth, kScreenHeight));
        engine.MakeScene();
        GameObject* canvas = rendertest::MakeCanvas();
        Image* image = rendertest::MakeImage(canvas, bottomLeft, drawn, {1, 1, 1, 1}, "Large");
        image->sprite = Sprite::FromBytes(svg, "Large");
        auto texture = image->sprite->GetTexture();
        if (madeAhead) {
            canvas->SetActive(false);
            engine->GetSystem<PicturePreparer>()->Prepare(*canvas);
            engine.Frames(1);
            ASSERT_EQ(1u, texture->ExpectedRasterCount());
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            engine.Frames(1);  // uploads it ahead
            canvas->SetActive(true);
        }
        const Frame frame = rendertest::DrawFrame(engine);
        EXPECT_EQ(0u, texture->ExpectedRasterCount());
        ASSERT_EQ(1u, texture->RasterCount());
        EXPECT_LT(texture->RasterBytes(), static_cast<size_t>(drawn.x) * drawn.y * 4)
            << "kept whole";
        int differing = 0;
        for (int row = 0; row < kScreenHeight; ++row) {
            for (int x = 0; x < kScreenWidth; ++x) {
                const int rx = x - static_cast<int>(bottomLeft.x), ry = row - top;
                if (rx < 0 || ry < 0 || rx >= drawn.x || ry >= drawn.y) continue;
                Uint8 r = 0, g = 0, b = 0, a = 0;
                const auto* texels = static_cast<const Uint8*>(raster->pixels);
                Uint32 texel = 0;
                std::memcpy(&texel, texels + ry * raster->pitch + rx * 4, 4);
                SDL_GetRGBA(texel, raster->format, &r, &g, &b, &a);
                const rendertest::Rgba shown = rendertest::PixelAt(frame, x, row);
                if (shown.r != r || shown.g != g || shown.b != b) ++differing;
            }
        }
        EXPECT_EQ(0, differing) << "pixels differ from the raster";
    }
}

// With a render target drawn by the software renderer's blits: the picture drawn at `size`.
struct OnePicture {
    explicit OnePicture(glm::vec2 size) : engine({}, rendertest::Screen(kWidth, kHeight)) {
        engine.MakeScene();
        image = SvgImage(rendertest::MakeCanvas(), "Picture", {20, 20}, size);
    }
    Frame Draw() { return rendertest::DrawFrame(engine); }
    std::shared_ptr<Texture> texture() const { return image->sprite->GetTexture(); }

    testkit::TestEngine engine;
    Image* image = nullptr;
};

std::shared_future<Texture::Pixels> Ready(Texture::Pixels pixels) {
    std::promise<Texture::Pixels> promise;
    promise.set_value(std::move(pixels));
    return promise.get_future().share();
}

Texture::Pixels GreenRaster(glm::ivec2 size) {
    auto green = SvgSprite("#00ff00", "green")->GetTexture();
    return Texture::RasteriseSvg(green->Source(), size);
}

TEST(TextureExpectedRasterTest, DrawingTakesAnExpectedRasterOfExactlyTheDrawnSizeOnly) {
    struct Case {
        glm::ivec2 expected;
        bool taken;
    };
    for (const Case& c : {Case{{80, 60}, true}, Case{{81, 60}, false}, Case{{40, 30}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.expected.x << " x " << c.expected.y);
        OnePicture picture({80, 60});
        picture.texture()->ExpectRaster(c.expected, Ready(GreenRaster(c.expected)));
        Frame frame = picture.Draw();
        // The centre of the picture: green only when the raster made ahead was used.
        rendertest::Rgba centre = rendertest::PixelAt(frame, 60, kHeight - 50);
        EXPECT_EQ(c.taken, centre.g > 200 && centre.r < 200) << rendertest::Describe(centre);
        EXPECT_EQ(c.taken ? 0u : 1u, picture.texture()->ExpectedRasterCount());
        EXPECT_EQ(glm::ivec2(80, 60), picture.texture()->LastRasterSize());
        picture.texture()->DropExpectedRasters();
        EXPECT_EQ(0u, picture.texture()->ExpectedRasterCount());
    }
}

TEST(TextureExpectedRasterTest, UploadsOnlyWhatIsReadyAndDrawingWaitsForWhatIsBeingMade) {
    OnePicture picture({80, 60});
    std::promise<Texture::Pixels> making;
    picture.texture()->ExpectRaster({80, 60}, making.get_future().share());
    EXPECT_FALSE(picture.texture()->UploadExpectedRaster(*Renderer::Current()));
    std::thread maker([&] { making.set_value(GreenRaster({80, 60})); });
    Frame frame = picture.Draw();
    maker.join();
    rendertest::Rgba centre = rendertest::PixelAt(frame, 60, kHeight - 50);
    EXPECT_TRUE(centre.g > 200 && centre.r < 200) << rendertest::Describe(centre);

    // Ready ones are uploaded one at a time, and a failed one is let go.
    OnePicture other({50, 40});
    other.texture()->ExpectRaster({50, 40}, Ready(GreenRaster({50, 40})));
    other.texture()->ExpectRaster({60, 40}, Ready(nullptr));
    int rounds = 0;
    while (other.texture()->UploadExpectedRaster(*Renderer::Current()) && rounds < 10) ++rounds;
    EXPECT_EQ(2, rounds);
    EXPECT_EQ(1u, other.texture()->ExpectedRasterCount());
    Frame drawn = other.Draw();
    rendertest::Rgba middle = rendertest::PixelAt(drawn, 45, kHeight - 40);
    EXPECT_TRUE(middle.g > 200 && middle.r < 200) << rendertest::Describe(middle);
}

}  // namespace
