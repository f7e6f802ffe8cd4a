/*
 * Checks how assets are found, shared, released and decoded, and how the pictures then look when
 * drawn. The first tests compare the pointers that Resources returns, since the same path should
 * give the same object while it stays loaded, and count the warnings for assets that cannot be
 * read. Later ones place images on a canvas, run frames and read back pixels or raster sizes.
 * Canvas positions count up from the bottom left while frame rows count down from the top, so an
 * image at height 0 shows in the last rows of the frame.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Resources.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "testkit/TempDir.h"

using namespace engine;
using namespace rendertest;

namespace {

// Every test starts with a new engine, a scene and a 200 x 100 screen; the pixel positions below
// depend on that size.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : engine({}, Screen(200, 100, FixtureAssets())) { engine.MakeScene(); }
    testkit::TestEngine engine;
};

// The comparisons are between pointers, so they test that the object is shared and not merely that
// its contents are alike.
TEST_F(ResourcesTest, SamePathGivesTheSameObjectUntilUnloaded) {
    auto png = Resources::LoadSprite("Showcase/ball");
    ASSERT_TRUE(png);
    EXPECT_EQ(png, Resources::LoadSprite("Showcase/ball"));
    // A leading slash names the same asset and must not create a second entry.
    EXPECT_EQ(png, Resources::LoadSprite("/Showcase/ball"));
    EXPECT_EQ(png->GetTexture(), Resources::LoadTexture("Showcase/ball"));
    EXPECT_EQ(glm::vec2(96, 96), png->NativeSize());
    EXPECT_FALSE(png->GetTexture()->IsVector());

    auto svg = Resources::LoadSprite("Showcase/rocket");
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->GetTexture()->IsVector());
    EXPECT_EQ(glm::vec2(120, 160), svg->NativeSize());  // the SVG's own width and height

    Resources::Unload("Showcase/ball");
    auto again = Resources::LoadSprite("Showcase/ball");
    // The old sprite is still held by png, so the new one cannot happen to get its address, and
    // different pointers do mean a fresh load.
    EXPECT_NE(png, again);
    EXPECT_EQ(again, Resources::LoadSprite("Showcase/ball"));
}

TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsOnlyWhatIsHeld) {
    auto held = Resources::LoadSprite("Showcase/ball");
    // Weak pointers watch the rocket without holding it, so afterwards they tell whether anything
    // else kept it alive.
    std::weak_ptr<Sprite> dropped = Resources::LoadSprite("Showcase/rocket");
    std::weak_ptr<Texture> droppedTexture = Resources::LoadTexture("Showcase/rocket");
    auto text = Resources::LoadText("Texts/hello");
    // With no owner in the test, the sprite is still alive here because loading keeps it; the call
    // below is what lets it go.
    ASSERT_FALSE(dropped.expired());
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(held, Resources::LoadSprite("Showcase/ball"));
    EXPECT_EQ(text, Resources::LoadText("Texts/hello"));
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(droppedTexture.expired());
    EXPECT_TRUE(Resources::LoadSprite("Showcase/rocket"));  // and loads again on demand
}

// A missing asset may be asked for every frame, so the warning is tied to the path and not to the
// call.
TEST_F(ResourcesTest, MissingAssetsGiveNullAndOneWarningNamingThePath) {
    engine.Logs().Clear();
    EXPECT_EQ(nullptr, Resources::LoadSprite("Graphics/nothing_here"));
    EXPECT_EQ(nullptr, Resources::LoadSprite("Graphics/nothing_here"));
    EXPECT_TRUE(Resources::LoadSprites("Graphics/nothing_here").empty());
    // Three calls by two different methods share this path and give one warning between them.
    EXPECT_EQ(1, engine.Logs().Count("Graphics/nothing_here", LogLevel::Warning))
        << engine.Logs().Dump();

    EXPECT_EQ(nullptr, Resources::LoadText("Texts/absent"));
    EXPECT_EQ(nullptr, Resources::LoadBytes("Data/absent"));
    EXPECT_EQ(1, engine.Logs().Count("Texts/absent", LogLevel::Warning));
    EXPECT_EQ(1, engine.Logs().Count("Data/absent", LogLevel::Warning));

    // A file that is no picture: reported once, still no crash.
    EXPECT_EQ(nullptr, Resources::LoadSprite("Broken/not_a_picture"));
    EXPECT_EQ(nullptr, Resources::LoadSprite("Broken/not_a_picture"));
    // The file exists but cannot be decoded; the failure is remembered in the log in the same way,
    // so the second try adds no warning.
    EXPECT_EQ(1, engine.Logs().Count("Broken/not_a_picture", LogLevel::Warning))
        << engine.Logs().Dump();

    EXPECT_FALSE(Resources::Exists("Graphics/nothing_here"));
    EXPECT_TRUE(Resources::Exists("Showcase/rocket"));
    EXPECT_TRUE(Resources::Exists("Texts/settings"));
    EXPECT_FALSE(Resources::Exists("Texts"));  // a folder is no asset
}

// Paths are given without an extension, and two text files of different kinds are both found
// through LoadText.
TEST_F(ResourcesTest, TextAndBytesAreFoundByTheirExtensions) {
    auto hello = Resources::LoadText("Texts/hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ("Hello from the store\n", *hello);
    auto json = Resources::LoadText("Texts/settings");
    ASSERT_TRUE(json);
    EXPECT_EQ("{\"count\": 3}", *json);
    auto bytes = Resources::LoadBytes("Data/blob");
    ASSERT_TRUE(bytes);
    // The leading 0 and the 255 show that the data is kept byte for byte, not cut at a zero or
    // changed as text.
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 2, 255}), *bytes);
    EXPECT_EQ(bytes, Resources::LoadBytes("Data/blob"));
}

// The sprites of a sheet keep their order and share one texture, each with its own rectangle and
// pivot.
TEST_F(ResourcesTest, SpriteSheetGivesItsNamedSprites) {
    auto sprites = Resources::LoadSprites("Sheets/tiles");
    ASSERT_EQ(4u, sprites.size());
    EXPECT_EQ("red", sprites[0]->Name());
    EXPECT_EQ("orange", sprites[3]->Name());
    // Left, bottom or top edge, width and height in pixels: the second tile starts 32 pixels
    // along.
    EXPECT_EQ(glm::vec4(32, 0, 32, 32), sprites[1]->Rect());
    EXPECT_EQ(glm::vec2(0, 1), sprites[1]->Pivot());
    // Asking for a sheet as a single sprite gives its first one, the same object as in the list.
    EXPECT_EQ(sprites[0], Resources::LoadSprite("Sheets/tiles"));
    EXPECT_EQ(sprites[0]->GetTexture(), sprites[3]->GetTexture());

    // Drawn, each sprite shows its own part of the picture.
    GameObject* canvas = MakeCanvas();
    const glm::vec4 expected[] = {
        {230, 57, 70, 255}, {42, 157, 143, 255}, {69, 123, 157, 255}, {244, 162, 97, 255}};
    for (int i = 0; i < 4; ++i) {
        // White as the image colour leaves the picture's own colours unchanged, so they can be
        // compared directly.
        MakeImage(canvas, {i * 50.0f, 0}, {50, 50}, {1, 1, 1, 1})->sprite = sprites[i];
    }
    Frame frame = DrawFrame(engine);
    // Samples the centre of each 50-pixel square, at columns 25, 75, 125 and 175. The squares fill
    // the lower half of the 100-row frame, so row 75 runs through their middle.
    for (int i = 0; i < 4; ++i) EXPECT_PIXEL(frame, i * 50 + 25, 75, expected[i] / 255.0f);
}

TEST_F(ResourcesTest, PicturesDecodeFromBytesWhateverTheirFormat) {
    // A JPEG written here, a PNG and an SVG from the fixtures, and bytes that are none of these.
    testkit::TempDir folder;
    // Width and height differ, so a decoder that swapped them would fail the size check below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    std::filesystem::path jpeg = folder.Path() / "blue.jpg";
    ASSERT_EQ(0, IMG_SaveJPG(surface, jpeg.string().c_str(), 90));
    SDL_FreeSurface(surface);
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    };
    auto fromJpeg = Sprite::FromBytes(read(jpeg), "blue");
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(glm::vec2(16, 8), fromJpeg->NativeSize());

    std::string resources = FixtureAssets() + "/Resources/";
    auto sheet =
        Sprite::SheetFromBytes(read(resources + "Sheets/tiles.png"), "only 0 0 10 10 0 0", "tiles");
    // The sheet text holds one entry, so one sprite comes back, under the name given there.
    ASSERT_EQ(1u, sheet.size());
    EXPECT_EQ("only", sheet[0]->Name());
    auto svg = Texture::FromBytes(read(resources + "Showcase/rocket.svg"), "rocket");
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->IsVector());

    engine.Logs().Clear();
    // Unknown bytes and no bytes at all both give null, each with one warning that carries the
    // name passed in. That name is the only clue to the source, as there is no path.
    EXPECT_EQ(nullptr, Sprite::FromBytes({1, 2, 3}, "noise"));
    EXPECT_EQ(nullptr, Texture::FromBytes({}, "nothing"));
    EXPECT_EQ(1, engine.Logs().Count("'noise'", LogLevel::Warning));
    EXPECT_EQ(1, engine.Logs().Count("'nothing'", LogLevel::Warning));

    // Drawn, the JPEG shows blue; the ball's transparent corner lets the red behind it through.
    auto ball = Resources::LoadSprite("Showcase/ball");
    // JPEG has no alpha channel, so the picture counts as opaque; the ball has transparent corners
    // and must not.
    EXPECT_TRUE(fromJpeg->GetTexture()->IsOpaque());
    EXPECT_FALSE(ball->GetTexture()->IsOpaque());
    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, {0, 0}, {16, 8}, {1, 1, 1, 1})->sprite = fromJpeg;
    // The red square goes in before the ball at the same place, so the ball is drawn over it.
    MakeImage(canvas, {100, 0}, {96, 96}, kRed);
    MakeImage(canvas, {100, 0}, {96, 96}, {1, 1, 1, 1})->sprite = ball;
    Frame frame = DrawFrame(engine);
    // The 16 x 8 picture fills rows 92 to 99, so column 8, row 95 lies inside it. The ball starts
    // at column 100 and ends at row 99, so column 102, row 97 is in its lower left corner, where
    // the red must show.
    EXPECT_PIXEL(frame, 8, 95, kBlue);
    EXPECT_PIXEL(frame, 102, 97, kRed);
}

// Cuts one SVG at four depths. A drawing that is cut off must be refused as a whole, not shown
// with some of its shapes missing.
TEST_F(ResourcesTest, ATruncatedSvgIsRefusedWithOneWarning) {
    std::ifstream in(FixtureAssets() + "/Resources/Showcase/rocket.svg", std::ios::binary);
    const std::vector<uint8_t> whole(std::istreambuf_iterator<char>(in), {});
    // The longest fixed cut takes 600 bytes, and copying past the end of the data would be
    // undefined, so the size is checked first.
    ASSERT_GT(whole.size(), 600u);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto firstBytes = [&](size_t count) {
        return std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(count));
    };
    const Case cases[] = {
        {"inside the opening tag", firstBytes(50)},
        {"after the opening tag", firstBytes(90)},
        {"among the shapes", firstBytes(600)},
        {"in the closing tag", firstBytes(whole.size() - 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.Logs().Clear();
        EXPECT_EQ(nullptr, Texture::FromBytes(c.bytes, "rocket"));
        EXPECT_EQ(1, engine.Logs().Count("'rocket'", LogLevel::Warning)) << engine.Logs().Dump();
        // Counts the whole log too, so an extra message that does not name the picture also fails
        // the case.
        EXPECT_EQ(1, static_cast<int>(engine.Logs().Lines().size())) << engine.Logs().Dump();
    }
    // Whitespace after the end is no truncation.
    std::vector<uint8_t> padded = whole;
    padded.insert(padded.end(), {' ', '\n', '\t', '\n'});
    engine.Logs().Clear();
    EXPECT_NE(nullptr, Texture::FromBytes(padded, "rocket"));
    EXPECT_EQ(0, static_cast<int>(engine.Logs().Lines().size())) << engine.Logs().Dump();
}

// An SVG is drawn from rasters made at certain sizes. This walks one image through many scales and
// checks that the raster used is close to the drawn size while the number of rasters stays small.
TEST_F(ResourcesTest, SvgIsRasterisedNearItsDrawnSizeInFewSteps) {
    auto rocket = Resources::LoadSprite("Showcase/rocket");
    ASSERT_TRUE(rocket);
    Texture* texture = rocket->GetTexture().get();
    Image* image = MakeImage(MakeCanvas(), {0, 0}, {120, 160}, {1, 1, 1, 1});
    image->sprite = rocket;
    // Runs one frame per size, then reports the raster that the frame used, whether new or kept
    // from before.
    auto drawAt = [&](float scale) {
        image->GetRectTransform()->sizeDelta = glm::vec2(120, 160) * scale;
        engine.Frames(1);
        return texture->LastRasterSize();
    };
    EXPECT_EQ(glm::ivec2(120, 160), drawAt(1.0f));
    // Four times 120 is 480 pixels wide, and a raster from 408 to 960 is accepted.
    glm::ivec2 big = drawAt(4.0f);
    EXPECT_GE(big.x, 0.85f * 480);  // sharp: not a blown-up small raster
    EXPECT_LE(big.x, 2.0f * 480);
    // One raster for the natural size and one for the large one.
    EXPECT_EQ(2u, texture->RasterCount());
    EXPECT_EQ(glm::ivec2(120, 160), drawAt(1.05f));  // close enough: the cached raster serves
    EXPECT_EQ(2u, texture->RasterCount());
    glm::ivec2 small = drawAt(0.25f);
    // A quarter of 120 is 30, so the raster may be at most 60 wide; shrinking the 120-pixel one
    // would not pass.
    EXPECT_LE(small.x, 2 * 30);
    for (float scale : {0.3f, 0.5f, 0.7f, 1.5f, 2.5f, 3.0f, 6.0f, 0.1f}) drawAt(scale);
    // Eight more scales have gone by, yet the count stays within the limit, so older rasters must
    // have been dropped or reused.
    EXPECT_LE(texture->RasterCount(), Texture::kMaxRasters);
    glm::ivec2 huge = drawAt(200.0f);
    // At 200 times, the picture would be 24000 x 32000 pixels. Its longer side must be held to
    // what the renderer can make as a texture.
    EXPECT_LE(std::max(huge.x, huge.y), Renderer::Current()->MaxTextureSize());
}

// A picture is first rasterised at its drawn size, and one that settles at a new size gets a
// raster of exactly that size (copied without scaling); sizes met for one frame only, as in an
// animation, do not make one each.
TEST_F(ResourcesTest, AnSvgThatStaysAtOneSizeGetsARasterOfExactlyThatSize) {
    auto rocket = Resources::LoadSprite("Showcase/rocket");
    ASSERT_TRUE(rocket);
    Texture* texture = rocket->GetTexture().get();
    // 133 x 171 is not the picture's own 120 x 160, nor in its proportions, so an exact match
    // cannot come from the natural size.
    Image* image = MakeImage(MakeCanvas(), {10, 10}, {133, 171}, {1, 1, 1, 1});
    image->sprite = rocket;
    engine.Frames(1);
    EXPECT_EQ(glm::ivec2(133, 171), texture->LastRasterSize());
    // A new width each frame, as in an animation. The last one, 170, has been drawn for a single
    // frame when the loop ends.
    for (float width : {140.0f, 150.0f, 160.0f, 170.0f}) {
        image->GetRectTransform()->sizeDelta = {width, 171};
        engine.Frames(1);
    }
    EXPECT_LE(texture->RasterCount(), Texture::kMaxRasters);
    EXPECT_NE(glm::ivec2(170, 171), texture->LastRasterSize()) << "a moving size takes a step";
    // The size is left alone for two more frames, which is enough for it to count as settled and
    // get its exact raster.
    engine.Frames(2);
    EXPECT_EQ(glm::ivec2(170, 171), texture->LastRasterSize()) << "a size that stays";
}

TEST_F(ResourcesTest, SoftEdgesDoNotDarkenWhenAPictureIsStretched) {
    // White, then fully transparent black: stretched with filtering, the edge must fade out
    // to the white behind it, not through grey.
    testkit::TempDir folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    const Uint8 texels[8] = {255, 255, 255, 255, 0, 0, 0, 0};
    // A single row of two four-byte pixels, so the eight bytes can be copied without regard to the
    // surface's row length.
    std::copy(texels, texels + 8, pixels);
    std::filesystem::path file = folder.Path() / "edge.png";
    ASSERT_EQ(0, IMG_SavePNG(surface, file.string().c_str()));
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    auto sprite = Sprite::FromBytes({std::istreambuf_iterator<char>(in), {}}, "edge");
    ASSERT_TRUE(sprite);

    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, {0, 0}, {200, 100}, {1, 1, 1, 1}, "White");
    // Lies over a white image of the same size, so a correct fade from white to transparent is
    // white all the way across.
    MakeImage(canvas, {0, 0}, {200, 100}, {1, 1, 1, 1}, "Stretched")->sprite = sprite;
    Frame frame = DrawFrame(engine);
    int darkest = 255;
    // Green stands for brightness, as grey lowers it like the other channels. Halfway along the
    // edge, mixing the hidden black into the colour would give about 128 at half alpha, or about
    // 191 over white. Weighting colour by alpha gives 255, so 250 leaves a little room for
    // rounding.
    for (int x = 0; x < 200; ++x) darkest = std::min(darkest, PixelAt(frame, x, 50).g);
    EXPECT_GE(darkest, 250);
}

}  // namespace

// A picture drawn at more sizes than it keeps rasters for makes and lets go of rasters every
// frame, and a raster made later may get the address of one let go. Each drawing still uses a
// raster of its own size: the still drawings keep their look in every frame.
TEST_F(ResourcesTest, DrawingsOfOnePictureAtManySizesKeepTheirLook) {
    auto rocket = Resources::LoadSprite("Showcase/rocket");
    ASSERT_TRUE(rocket);
    GameObject* canvas = MakeCanvas();
    // Sizes one pixel apart, so a drawing that took its neighbour's raster would be scaled
    // slightly and its pixels would change.
    const glm::vec2 sizes[] = {{30, 40}, {31, 40}, {30, 41}, {31, 41}, {29, 40}};
    float x = 0;
    for (glm::vec2 size : sizes) {
        MakeImage(canvas, {x, 0}, size, glm::vec4(1))->sprite = rocket;
        // The widest is 31 pixels, so steps of 32 keep the drawings apart and the five of them
        // within 160 columns.
        x += 32;
    }
    // Two changes far apart each frame: the frame is drawn again in two areas.
    Image* left = MakeImage(canvas, {0, 70}, {10, 10}, kRed);
    Image* right = MakeImage(canvas, {180, 70}, {10, 10}, kRed);
    // The still drawings: 160 pixels wide, the bottom 41 rows.
    auto stillPart = [&] {
        Frame frame = DrawFrame(engine);
        std::vector<int> pixels;
        // The tallest drawing is 41 pixels high, so rows 59 to 99 hold them. The red squares, 70
        // to 80 pixels up, cover rows 20 to 29 and stay out of the comparison.
        for (int row = 59; row < 100; ++row) {
            for (int column = 0; column < 160; ++column) {
                Rgba pixel = PixelAt(frame, column, row);
                pixels.insert(pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
            }
        }
        return pixels;
    };
    // Once the sizes have stayed a frame each has a raster of its own.
    engine.Frames(2);
    const std::vector<int> first = stillPart();
    for (int frame = 0; frame < 30; ++frame) {
        // Both squares change colour on each pass, from red to green and blue at first and then
        // back and forth, so there is something to redraw on both sides every time.
        left->color = frame % 2 ? kRed : kGreen;
        right->color = frame % 2 ? kGreen : kBlue;
        // Compared with the first picture, not the previous one, so a slow drift would show as
        // well.
        ASSERT_TRUE(first == stillPart()) << "frame " << frame;
    }
    EXPECT_GE(rocket->GetTexture()->RasterCount(), std::size(sizes))
        << "small, each size keeps its raster instead of making it again every frame";
}
