/*
 * Pins down how text is wrapped to a width counted in letters, through tables of inputs and
 * expected results. WordWrap is checked on whole texts, BreakLine on the length of a single line
 * from a given position.
 */
#include <gtest/gtest.h>

#include <string>

#include "library/utility/StringExtendetMethods.h"

using library::StringExtendetMethods;

namespace {

TEST(StringExtendetMethodsTest, WordWrap) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    // Widths of zero and below return the text untouched, outer spaces included, while a positive
    // width also trims them. A word longer than the width is cut: eight letters at width 3 give
    // pieces of 3, 3 and 2.
    for (Case c : {
             Case{"abc def", 3, "abc\ndef"},
             Case{"abc def", 0, "abc def"},
             Case{"  abc def  ", -2, "  abc def  "},
             Case{"the quick brown fox", 10, "the quick\nbrown fox"},
             Case{"the quick brown fox", 100, "the quick brown fox"},
             Case{"abcdefgh", 3, "abc\ndef\ngh"},
             Case{"a   b", 2, "a\nb"},
             Case{"one\n\ntwo", 5, "one\n\ntwo"},
             Case{"  padded  ", 20, "padded"},
             Case{"hello world\nsecond line", 6, "hello\nworld\nsecond\nline"},
             // Widths count letters, not bytes: each Cyrillic letter takes two bytes.
             Case{"привет мир", 6, "привет\nмир"},
             Case{"", 4, ""},
         }) {
        EXPECT_EQ(c.expected, StringExtendetMethods::WordWrap(c.text, c.width))
            << "'" << c.text << "' at " << c.width;
    }
}

TEST(StringExtendetMethodsTest, BrokenUtf8StillWraps) {
    // The literal is split because a hex escape takes in all hex digits after it, so "cd" would
    // become part of it.
    std::string broken =
        "ab\xff"
        "cd ef";
    // The bad byte becomes U+FFFD, three bytes but one letter, so the first line is exactly 5
    // letters wide.
    EXPECT_EQ(
        "ab\xEF\xBF\xBD"
        "cd\nef",
        StringExtendetMethods::WordWrap(broken, 5));
}

TEST(StringExtendetMethodsTest, BreakLineEndsAtTheLastWordThatFits) {
    struct Case {
        const char32_t* text;
        size_t position;
        size_t max;
        size_t length;
    };
    // In the first case 8 letters reach "hello wo", so the line falls back to "hello", length 5.
    // Spaces before the break are not counted, and a position past the end gives 0.
    for (Case c :
         {Case{U"hello world", 0, 8, 5}, Case{U"abcdef", 0, 3, 3}, Case{U"ab   cdef", 0, 6, 2},
          Case{U"xx one two", 3, 6, 3}, Case{U"short", 0, 50, 5}, Case{U"short", 9, 3, 0}}) {
        EXPECT_EQ(c.length, StringExtendetMethods::BreakLine(c.text, c.position, c.max))
            << "at " << c.position << " max " << c.max;
    }
}

}  // namespace
