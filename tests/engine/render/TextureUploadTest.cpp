// Pictures reach the screen with no copy on the way that could change them: decoded layouts are
// turned into the texture's own as they are uploaded, and a wide picture of which the screen
// shows a part holds only that part, drawn exactly as its whole raster.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "testkit/TempDir.h"

using namespace engine;
using namespace rendertest;

namespace {

class TextureUploadTest : public ::testing::Test {
protected:
    TextureUploadTest() : engine({}, Screen(kScreenWidth, kScreenHeight)) { engine.MakeScene(); }

    static constexpr int kScreenWidth = 400;
    static constexpr int kScreenHeight = 300;
    testkit::TestEngine engine;
};

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An opaque landscape three screens wide: a gradient sky, hills and suns of soft edges, so
// that a pixel out of place or a colour off by one shows.
std::string WideLandscape(int width, int height) {
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) +
                      "' height='" + std::to_string(height) + "'>";
    svg +=
        "<defs><linearGradient id='sky' x1='0' y1='0' x2='1' y2='1'>"
        "<stop offset='0' stop-color='#1e6fd9'/><stop offset='1' stop-color='#ffe08a'/>"
        "</linearGradient></defs>";
    svg += "<rect width='" + std::to_string(width) + "' height='" + std::to_string(height) +
           "' fill='url(#sky)'/>";
    for (int i = 0; i < 9; ++i) {
        int x = i * width / 8;
        svg += "<circle cx='" + std::to_string(x) + "' cy='" + std::to_string(height / 3) +
               "' r='" + std::to_string(23 + 7 * i) + "' fill='#ff" + std::to_string(10 + i * 9) +
               "30' fill-opacity='0.7'/>";
        svg += "<path d='M" + std::to_string(x - 90) + " " + std::to_string(height) + " Q" +
               std::to_string(x + 13) + " " + std::to_string(height / 2 + i * 5) + " " +
               std::to_string(x + 131) + " " + std::to_string(height) + " Z' fill='#3a9d4" +
               std::to_string(i) + "'/>";
    }
    return svg + "</svg>";
}

// The picture as the decoder rasterises it whole, RGBA bytes.
SDL_Surface* WholeRaster(const std::string& svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raster = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    SDL_Surface* rgba =
        raster ? SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(raster);
    return rgba;
}

// How many pixels of the frame differ from the raster's, the raster's column `left` at the
// frame's left edge.
int PixelsOff(const Frame& frame, SDL_Surface* raster, int left) {
    int off = 0;
    for (int y = 0; y < frame.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(raster->pixels) + y * raster->pitch;
        for (int x = 0; x < frame.width; ++x) {
            const uint8_t* wanted = row + (left + x) * 4;
            const uint8_t* drawn = frame.Pixel(x, y);
            if (wanted[0] != drawn[0] || wanted[1] != drawn[1] || wanted[2] != drawn[2]) ++off;
        }
    }
    return off;
}

TEST_F(TextureUploadTest, AWidePictureHoldsTheShownPartAndDrawsAsItsWholeRaster) {
    const int width = 3 * kScreenWidth, height = kScreenHeight;
    const std::string svg = WideLandscape(width, height);
    SDL_Surface* whole = WholeRaster(svg, width, height);
    ASSERT_NE(nullptr, whole) << IMG_GetError();
    auto sprite = Sprite::FromBytes({svg.begin(), svg.end()}, "landscape");
    ASSERT_TRUE(sprite);
    Texture* texture = sprite->GetTexture().get();

    // The middle third is on screen.
    Image* image = MakeImage(MakeCanvas(), {-kScreenWidth, 0}, {width, height}, {1, 1, 1, 1});
    image->sprite = sprite;
    Frame frame = DrawFrame(engine);
    ASSERT_TRUE(texture->IsOpaque()) << "drawn over nothing, it shows its own pixels only";
    EXPECT_EQ(glm::ivec2(width, height), texture->LastRasterSize());
    EXPECT_EQ(0, PixelsOff(frame, whole, kScreenWidth));
    // The shown part and a pixel or two on either side.
    EXPECT_GE(texture->RasterBytes(), size_t(kScreenWidth) * height * 4);
    EXPECT_LE(texture->RasterBytes(), size_t(kScreenWidth + 4) * height * 4);

    // Moved, it shows what the part did not hold: from then on it is held whole.
    image->GetRectTransform()->anchoredPosition = {-2 * kScreenWidth, 0};
    frame = DrawFrame(engine);
    EXPECT_EQ(0, PixelsOff(frame, whole, 2 * kScreenWidth));
    EXPECT_EQ(size_t(width) * height * 4, texture->RasterBytes());
    image->GetRectTransform()->anchoredPosition = {0, 0};
    frame = DrawFrame(engine);
    EXPECT_EQ(0, PixelsOff(frame, whole, 0));
    EXPECT_EQ(1u, texture->RasterCount());
    SDL_FreeSurface(whole);
}

// Whatever layout a picture decodes to, its pixels reach the screen unchanged.
TEST_F(TextureUploadTest, EveryDecodedLayoutDrawsItsOwnPixels) {
    auto colour = [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(40 + 50 * x), static_cast<Uint8>(200 - 30 * y),
                         static_cast<Uint8>(17 * (x + y) + 3), 255};
    };
    const int size = 4;
    testkit::TempDir folder;
    struct Case {
        const char* what;
        Uint32 format;
    };
    for (const Case& c :
         {Case{"RGBA bytes", SDL_PIXELFORMAT_RGBA32}, Case{"ARGB words", SDL_PIXELFORMAT_ARGB8888},
          Case{"RGB bytes", SDL_PIXELFORMAT_RGB24}, Case{"BGR bytes", SDL_PIXELFORMAT_BGR24}}) {
        SCOPED_TRACE(c.what);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, c.format);
        ASSERT_NE(nullptr, surface);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                SDL_Color p = colour(x, y);
                SDL_Rect texel{x, y, 1, 1};
                SDL_FillRect(surface, &texel, SDL_MapRGBA(surface->format, p.r, p.g, p.b, p.a));
            }
        }
        std::filesystem::path file = folder.Path() / "layout.png";
        ASSERT_EQ(0, IMG_SavePNG(surface, file.string().c_str()));
        SDL_FreeSurface(surface);
        auto sprite = Sprite::FromBytes(ReadFile(file), c.what);
        ASSERT_TRUE(sprite);
        GameObject* canvas = MakeCanvas();
        MakeImage(canvas, {0, kScreenHeight - size}, {size, size}, {1, 1, 1, 1})->sprite = sprite;
        Frame frame = DrawFrame(engine);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                SDL_Color p = colour(x, y);
                Rgba drawn = PixelAt(frame, x, y);
                EXPECT_TRUE(drawn.r == p.r && drawn.g == p.g && drawn.b == p.b)
                    << "at " << x << "," << y << ": " << Describe(drawn);
            }
        }
        GameObject::Destroy(canvas);
    }
}

}  // namespace
