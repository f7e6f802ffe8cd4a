/*
 * Checks how the parser reads sprite rectangles, wrap mode and pixels per unit out of texture
 * import settings. Each test passes a short text straight to one static parse method and compares
 * the result, so no engine or files are involved. Where a bad value is replaced or an entry is
 * dropped, a log capture is created first and its lines are counted as well.
 */
#include <gtest/gtest.h>

#include "framework/resources/YAMLParser.h"
#include "testkit/LogCapture.h"

using framework::SpriteInfo;
using framework::TextureWrapMode;
using framework::YAMLParser;

namespace {

// The 999 stands before the sprites block and must be ignored, the first entry has its own 64, the
// second has none, and the third breaks off before its height.
constexpr const char* kTwoSprites = R"(TextureImporter:
  spritePixelsToUnits: 999
  spriteSheet:
    sprites:
    - name: wheel left
      spritePixelsToUnits: 64
      rect:
        serializedVersion: 2
        x: 0
        y: 32
        width: 16
        height: 8
      pivot: {x: .5, y: .5}
    - name: wheel_right
      rect:
        x: 16
        y: 0
        width: 32
        height: 24
    - name: no_height
      rect:
        x: 1
        y: 2
        width: 3
)";

TEST(YAMLParserTest, EntriesEndAtTheirHeightLineAndUnclosedOnesAreDropped) {
    testkit::LogCapture logs;
    auto sprites = YAMLParser::ParseSpritesRect(kTwoSprites);
    ASSERT_TRUE(sprites.has_value());
    // Two of the three entries come back: "no_height" never reaches the line that closes an entry.
    ASSERT_EQ(2u, sprites->size());
    EXPECT_EQ("wheel left", (*sprites)[0].Name);
    // The vector holds x, y, width and height in that order; the serializedVersion line inside the
    // rect does not disturb it.
    EXPECT_EQ(glm::vec4(0, 32, 16, 8), (*sprites)[0].Rect);
    // The value before the block is not read; inside it applies to the entry in progress only.
    EXPECT_FLOAT_EQ(64.0f, (*sprites)[0].Size);
    EXPECT_EQ("wheel_right", (*sprites)[1].Name);
    EXPECT_EQ(glm::vec4(16, 0, 32, 24), (*sprites)[1].Rect);
    // The second entry falls back to 100. The 64 of the entry before it is not carried over.
    EXPECT_FLOAT_EQ(100.0f, (*sprites)[1].Size);
    // The value read inside the block is logged as it stands.
    EXPECT_EQ(1, logs.Count("64", engine::LogLevel::Info));
}

TEST(YAMLParserTest, AnEmptySpritesListOrNoBlockGivesNoList) {
    // The empty-list mark wins wherever it stands: in the first text an entry follows it, in the
    // second, with Windows line ends, an entry comes before it.
    for (const char* text : {"  spriteSheet:\n    sprites: []\n    - name: a\n      height: 2\n",
                             "sprites:\r\n- name: a\r\n  x: 1\r\n  sprites: []\r\n",
                             "TextureImporter:\n  wrapMode: 1\n", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(YAMLParser::ParseSpritesRect(text).has_value());
    }
    // A block without entries is a list, just an empty one.
    auto empty = YAMLParser::ParseSpritesRect("sprites:\n  spritePackingTag:\n");
    // Having a value and being empty are separate answers: no value means that there is no list,
    // an empty one that the block was there without entries.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST(YAMLParserTest, AnEntryWithoutWholeNumbersIsDroppedWithALogLine) {
    testkit::LogCapture logs;
    // One entry has a fraction, one a width of 99999999999, which is too large for 32 bits, and
    // one is sound. A bad number costs its own entry only, and parsing goes on to "fine".
    auto sprites = YAMLParser::ParseSpritesRect(
        "sprites:\n- name: half\n  x: 1.5\n  y: 0\n  width: 4\n  height: 4\n"
        "- name: huge\n  x: 0\n  y: 0\n  width: 99999999999\n  height: 4\n"
        "- name: fine\n  x: 0\n  y: 0\n  width: 4\n  height: 4\n");
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(1u, sprites->size());
    EXPECT_EQ("fine", (*sprites)[0].Name);
    EXPECT_EQ(1, logs.Count("'  x: 1.5' holds no whole number", engine::LogLevel::Warning));
    EXPECT_EQ(1, logs.Count("'  width: 99999999999' holds no whole number"));
}

TEST(YAMLParserTest, WrapModeIsRepeatOnlyForZero) {
    struct Case {
        const char* text;
        TextureWrapMode expected;
    };
    // Besides the numbers, the cases cover a word in place of a number, a line indented by two
    // spaces instead of four, a second line that must not override the first, and an empty text.
    for (Case c : {Case{"    wrapMode: -1\n", TextureWrapMode::Clamp},
                   Case{"    wrapMode: 0\n", TextureWrapMode::Repeat},
                   Case{"    wrapMode: 1\n", TextureWrapMode::Clamp},
                   Case{"    wrapMode: clamp\n", TextureWrapMode::Repeat},
                   Case{"  wrapMode: 1\n", TextureWrapMode::Repeat},  // too little indentation
                   Case{"    wrapMode: 0\n    wrapMode: 1\n", TextureWrapMode::Repeat},
                   Case{"", TextureWrapMode::Repeat}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, YAMLParser::ParseWrapMode(c.text));
    }
}

TEST(YAMLParserTest, SpriteSizeIsTheFirstPositiveValueOrElseHundred) {
    testkit::LogCapture logs;
    // Both lines are valid, so 32 shows that the first one wins over the later 64.
    EXPECT_FLOAT_EQ(32.0f, YAMLParser::ParseSpriteSize("a: 1\n  spritePixelsToUnits: 32\n"
                                                       "  spritePixelsToUnits: 64\n"));
    EXPECT_FLOAT_EQ(100.0f, YAMLParser::ParseSpriteSize("a: 1\n"));
    // A text without the setting gets 100 silently. Only the unusable -5 below earns a warning
    // with the same fallback.
    EXPECT_EQ(0, logs.Count("pixels per unit"));
    EXPECT_FLOAT_EQ(100.0f, YAMLParser::ParseSpriteSize("spritePixelsToUnits: -5\n"));
    EXPECT_EQ(1, logs.Count("holds no pixels per unit; using 100", engine::LogLevel::Warning));
}

}  // namespace
