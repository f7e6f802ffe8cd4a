/*
 * Checks that Texture::FromPixels takes a buffer only if both sides are positive and it holds
 * exactly four bytes for each pixel, and that a refusal gives null and one warning.
 */
#include <gtest/gtest.h>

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
    // 2 x 3 pixels need 24 bytes; 23 is one byte short and 28 one pixel too many. For -2 x -3 the
    // product is 24 as well, so the signs must be checked separately.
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

}  // namespace
