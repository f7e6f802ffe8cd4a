/*
 * Pins down how SpriteSheet::Parse turns text with one sprite per line into frames, and what it
 * logs about lines it cannot use. A table of short texts covers the format and its limits,
 * followed by the wording of the warning and a very large broken file. Bad lines are dropped
 * without affecting the good ones, and however many there are, a sheet makes a single warning.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteSheet.h"
#include "testkit/LogCapture.h"

using namespace engine;
using Frame = SpriteSheet::Frame;

namespace {

TEST(SpriteSheetTest, GoodLinesBecomeFramesAndBadOnesAreLoggedAndSkipped) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<Frame> frames;
        int skipped;  // lines that are not sprites; all of them make one warning
    };
    // What Parse returns when no line gives a sprite: one frame with the sheet's name, the full 64
    // by 32 image and a centred pivot.
    const Frame whole{"sheet", 0, 0, 64, 32, {0.5f, 0.5f}};
    // A frame may touch the edge of the image, as pear does with 32 + 32 = 64, but not cross it:
    // "a 40 0 32 32" would end at x 72 and "b 0 1 4 32" at y 33. In the huge case, x plus width
    // exceeds a 32-bit int, so a wrapped sum could seem to fit.
    const Case cases[] = {
        {"two sprites, one with a pivot",
         "apple 0 0 32 32\npear 32 0 32 32 0 1\n",
         {{"apple", 0, 0, 32, 32, {0.5f, 0.5f}}, {"pear", 32, 0, 32, 32, {0.0f, 1.0f}}},
         0},
        {"comments, blank lines, tabs and CRLF",
         "# the fruit\r\n\r\n  apple\t0 0 32 32   # left half\r\n",
         {{"apple", 0, 0, 32, 32, {0.5f, 0.5f}}},
         0},
        {"too few numbers",
         "apple 0 0 32\npear 32 0 32 32\n",
         {{"pear", 32, 0, 32, 32, {0.5f, 0.5f}}},
         1},
        {"a pivot needs two numbers", "apple 0 0 32 32 0.5\n", {whole}, 1},
        {"not a number", "apple 0 zero 32 32\n", {whole}, 1},
        {"trailing junk in a number", "apple 0 0 32px 32\n", {whole}, 1},
        {"negative or empty size", "a 0 0 -4 4\nb 0 0 4 0\n", {whole}, 2},
        {"outside the image", "a 40 0 32 32\nb 0 1 4 32\nc -1 0 4 4\n", {whole}, 3},
        {"huge numbers do not overflow",
         "a 2147483647 0 2147483647 1\nb 0 0 99999999999 1\n",
         {whole},
         2},
        {"pivot outside 0..1", "a 0 0 4 4 1.5 0\nb 0 0 4 4 nan 0\n", {whole}, 2},
        {"a name used twice keeps the first",
         "a 0 0 4 4\na 4 0 4 4\n",
         {{"a", 0, 0, 4, 4, {0.5f, 0.5f}}},
         1},
        {"empty text: the whole image", "", {whole}, 0},
        {"only comments: the whole image", "# nothing here\n#\n", {whole}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so the counts below start from zero.
        testkit::LogCapture logs;
        EXPECT_EQ(c.frames, SpriteSheet::Parse(c.text, 64, 32, "sheet"));
        EXPECT_EQ(c.skipped > 0 ? 1 : 0, logs.Count("Sprite sheet of 'sheet'", LogLevel::Warning))
            << logs.Dump();
        if (c.skipped > 0) {
            std::string count = std::to_string(c.skipped) + (c.skipped == 1 ? " line" : " lines");
            EXPECT_EQ(1, logs.Count(count + " skipped")) << logs.Dump();
        }
    }
}

TEST(SpriteSheetTest, WarningNamesTheFirstBadLineAndWhy) {
    testkit::LogCapture logs;
    SpriteSheet::Parse("good 0 0 1 1\n\nbad 0 0\nworse\n", 8, 8, "digits");
    EXPECT_TRUE(
        logs.Contains("Sprite sheet of 'digits': 2 lines skipped, the first line 3: "
                      "expected 'name x y width height [pivotX pivotY]'"))
        << logs.Dump();
}

TEST(SpriteSheetTest, AGarbageFileOfManyLinesIsOneWarning) {
    std::string garbage;
    for (int line = 0; line < 20000; ++line) {
        // The number gives each line its own name, so none is a repeat of another.
        garbage += 'x';
        garbage += std::to_string(line);
        garbage += " ? ? ?\n";
    }
    testkit::LogCapture logs;
    auto frames = SpriteSheet::Parse(garbage, 8, 8, "garbage");
    // The one frame is the fallback for the whole image.
    EXPECT_EQ(1u, frames.size());
    EXPECT_EQ(1, static_cast<int>(logs.Lines().size())) << "one line for the whole file";
    EXPECT_TRUE(logs.Contains("20000 lines skipped")) << logs.Dump();
}

}  // namespace
