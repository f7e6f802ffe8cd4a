#pragma once

#include <string>
#include <string_view>

namespace library {

// Text helpers. Widths and positions count characters (code points), not bytes, so
// wrapping never cuts a letter of a non-Latin text in half.
class StringExtendetMethods {
public:
    // The platform's line separator.
    static constexpr std::string_view Newline = "\n";

    // Wraps each line of UTF-8 `text` into pieces of at most `width` characters, breaking
    // after the last word that fits (a word longer than the width is cut), and trims the
    // result. A width of zero or less returns the text unchanged.
    static std::string WordWrap(std::string_view text, int width);

    // The length of the piece of `text` starting at `position` that ends with the last
    // word fitting into `max` characters (white space after it dropped); `max` when the
    // piece holds no white space.
    static size_t BreakLine(std::u32string_view text, size_t position, size_t max);

    // The Unicode white space of the platform's strings: spaces, tabs and line breaks.
    static bool IsWhiteSpace(char32_t c);
};

}  // namespace library
