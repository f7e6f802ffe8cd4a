/*
 * Wraps UTF-8 text to a given width. The text is decoded to code points first, so the width counts
 * those and not bytes, and no multi-byte character is cut apart. WordWrap handles each existing
 * line on its own and asks BreakLine where to cut when a line is too long; the result is trimmed
 * and encoded again.
 */
#include "library/utility/StringExtendetMethods.h"

#include <algorithm>

namespace library {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Invalid bytes become U+FFFD, so a broken text still wraps instead of failing.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte tell the length: 0xE2 is binary 11100010, and shifted
        // right by 4 it is 0xE, so three bytes. A stray continuation byte matches no case and
        // gives 0.
        size_t length = byte < 0x80           ? 1
                        : (byte >> 5) == 0x6  ? 2
                        : (byte >> 4) == 0xE  ? 3
                        : (byte >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + length > text.size()) {
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask strips the length bits, and each following byte adds six more. For E2 82 AC:
        // 0xE2 & 0x0F = 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        decoded.push_back(valid ? code : kReplacement);
        // After a broken sequence only one byte is skipped, so readable bytes behind it survive:
        // E2 41 42 becomes U+FFFD, A, B.
        i += valid ? length : 1;
    }
    return decoded;
}

// The reverse of DecodeUtf8, choosing the shortest form for each code point: U+00E9 becomes 0xC0 |
// 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (char32_t c : text) {
        if (c < 0x80) {
            encoded.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            encoded.push_back(static_cast<char>(0xC0 | (c >> 6)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            encoded.push_back(static_cast<char>(0xE0 | (c >> 12)));
            encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            encoded.push_back(static_cast<char>(0xF0 | (c >> 18)));
            encoded.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return encoded;
}

std::u32string_view Trim(std::u32string_view text) {
    while (!text.empty() && StringExtendetMethods::IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && StringExtendetMethods::IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool StringExtendetMethods::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Returns how many characters to take from position, at most max. In "hello world foo" with max 8
// it walks back from the "o" of "world" to the space and then drops that space, giving 5.
size_t StringExtendetMethods::BreakLine(std::u32string_view text, size_t position, size_t max) {
    if (position >= text.size()) return 0;
    max = std::min(max, text.size() - position);
    size_t i = max;  // one past the character looked at
    while (i > 0 && !IsWhiteSpace(text[position + i - 1])) --i;
    // No white space within reach means a word longer than the line, which is cut hard at max.
    if (i == 0) return max;
    while (i > 0 && IsWhiteSpace(text[position + i - 1])) --i;
    return i;
}

// A width of zero or less returns the text as it is, without trimming. With width 8, "hello world
// foo" becomes the lines "hello", "world" and "foo".
std::string StringExtendetMethods::WordWrap(std::string_view text, int width) {
    if (width <= 0) return std::string(text);
    const std::u32string source = DecodeUtf8(text);
    const std::u32string newline = DecodeUtf8(Newline);
    const auto limit = static_cast<size_t>(width);
    std::u32string wrapped;
    size_t next = 0;
    for (size_t position = 0; position < source.size(); position = next) {
        size_t endOfLine = source.find(newline, position);
        if (endOfLine == std::u32string::npos) {
            endOfLine = next = source.size();
        } else {
            next = endOfLine + newline.size();
        }
        if (endOfLine == position) {
            wrapped += newline;  // an empty line stays an empty line
            continue;
        }
        while (position < endOfLine) {
            size_t length = endOfLine - position;
            // BreakLine can return 0 when the piece starts with white space. The loop still moves
            // on, because the skipping of white space below then passes at least one character.
            if (length > limit) length = BreakLine(source, position, limit);
            wrapped.append(source, position, length);
            wrapped += newline;
            position += length;
            while (position < endOfLine && IsWhiteSpace(source[position])) ++position;
        }
    }
    // Each piece got a newline, the last one too. Line breaks count as white space for Trim, so
    // that one goes, along with blank lines at either end.
    return EncodeUtf8(Trim(wrapped));
}

}  // namespace library
