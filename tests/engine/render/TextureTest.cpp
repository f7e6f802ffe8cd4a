/*
 * Checks that a Texture reports the right size, whether it is made from pixels in code or from the
 * bytes of a picture. SVG sizes are compared with those of a full decode by SDL_image, done here
 * in DecodedSize, so no expected size is written down and the decoder stays the measure. The
 * shipped pictures go through the same comparison, read from the assets folder.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "testkit/LogCapture.h"

using engine::Texture;

namespace {

TEST(TextureTest, PixelsMadeInCodeMustFillTheirSize) {
    struct Case {
        int width, height;
        size_t bytes;
        bool made;
    };
    // Four bytes a pixel make 2 x 3 x 4 = 24, so 23 is one byte short and 28 one pixel too long. 0
    // x 3 and -2 x -3 match their byte counts as products, so the sides must be checked for being
    // positive on their own.
    for (const Case& c : {Case{2, 3, 24, true}, Case{2, 3, 23, false}, Case{2, 3, 28, false},
                          Case{0, 3, 0, false}, Case{-2, -3, 24, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << " x " << c.height << ", " << c.bytes << " bytes");
        testkit::LogCapture logs;
        std::vector<uint8_t> rgba(c.bytes, 255);
        auto texture = Texture::FromPixels(c.width, c.height, rgba, "made");
        EXPECT_EQ(c.made, texture != nullptr);
        EXPECT_EQ(c.made ? 0 : 1, logs.Count("Picture 'made'", engine::LogLevel::Warning))
            << logs.Dump();
        if (!texture) continue;
        EXPECT_EQ(c.width, texture->Width());
        EXPECT_EQ(c.height, texture->Height());
    }
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The size SDL_image gives the picture when it decodes it whole.
glm::ivec2 DecodedSize(const std::vector<uint8_t>& bytes) {
    // The 1 makes SDL_image close the stream, so only the surface is left to free. A failed decode
    // gives 0 x 0.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!surface) return {0, 0};
    glm::ivec2 size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

// An SVG's size comes from its root element without decoding it; where that element says it in
// a way only the decoder understands, the decoder is asked. Either way it is the decoder's size.
TEST(TextureTest, AnSvgHasTheSizeItsDecoderWouldGiveIt) {
    const std::string shape = "><rect x='1' y='1' width='8' height='8' fill='red'/></svg>";
    // Each root lacks its closing bracket, which shape brings. In the fourth, stroke-width and
    // line-height stand before the real attributes, so a plain search for the names would read 3
    // and 9.
    for (const std::string& root : {
             std::string("<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'"),
             std::string("<?xml version='1.0'?>\n<!-- a drawing -->\n<svg width=\"64px\" "
                         "height = \"32px\" viewBox='0 0 10 10'"),
             std::string("<svg\n  viewBox='0 0 10 10'\n  width='10.4'\n  height='7.6'"),
             std::string("<svg stroke-width='3' width='50' line-height='9' height='40'"),
             std::string("<svg viewBox='0 0 48 24'"),
             std::string("<svg width='2in' height='1in'"),
             std::string("<svg width='100%' height='100%' viewBox='0 0 30 20'"),
         }) {
        SCOPED_TRACE(root);
        std::vector<uint8_t> bytes = Bytes(root + shape);
        glm::ivec2 decoded = DecodedSize(bytes);
        // Without this, a decode that failed could match a texture of no size.
        ASSERT_GT(decoded.x, 0);
        auto texture = Texture::FromBytes(bytes, "drawing");
        ASSERT_NE(nullptr, texture);
        EXPECT_TRUE(texture->IsVector());
        EXPECT_EQ(decoded, glm::ivec2(texture->Width(), texture->Height()));
    }
}

// Every picture the game ships is sized as its decoder sizes it.
TEST(TextureTest, EveryShippedSvgHasItsDecodedSize) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(COUNT_ALONG_ASSETS_DIR) / "Resources")) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
        auto texture = Texture::FromBytes(bytes, entry.path().filename().string());
        ASSERT_NE(nullptr, texture) << entry.path();
        EXPECT_EQ(DecodedSize(bytes), glm::ivec2(texture->Width(), texture->Height()))
            << entry.path();
        ++checked;
    }
    // A loop that found no picture would otherwise pass.
    EXPECT_GT(checked, 0) << "no pictures found under " << COUNT_ALONG_ASSETS_DIR;
}

}  // namespace
