/*
 * Lays out UTF-8 text with fallback fonts and renders it to a white surface whose alpha holds the
 * glyph coverage. Render decodes the text to code points, AssignFaces picks a font face for each,
 * BreakLines cuts them into lines, and DrawLine paints each line. These steps share text_, faces_
 * and lines_, so their order matters: measuring needs the faces, and drawing needs the measured
 * lines. Lines and pieces are index ranges into text_, and stretches with one face are encoded
 * back to UTF-8 for SDL_ttf.
 */
#include "render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

// Malformed input never fails: a bad lead byte, a truncated sequence or a wrong continuation byte
// gives U+FFFD and advances one byte, so decoding picks up again at the next good character.
std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte. For E2 82 AC the length is 3, so 0xE2 &
        // 0x0F = 2; the next bytes make it 0x82, then 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid && code <= 0x10FFFF ? code : kReplacement);
        i += valid ? static_cast<size_t>(length) : 1;
    }
    return out;
}

// The reverse of DecodeUtf8: 0xE9 needs two bytes, 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Newline is left out because BreakLines handles it itself. A no-break space (U+00A0) is not
// listed either, so it stays inside its word.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces between words may break after any character.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x0E00 && c <= 0x0E7F) || (c >= 0x2E80 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks drawn on the character before them: a line never breaks in front of one.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E);
}

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts, const Settings& settings)
    : fonts_(fonts), settings_(settings) {
    // Every later font lookup uses this clamped size, so a zero or negative request still asks for
    // at least 1 pixel.
    settings_.pixelSize = std::clamp(settings_.pixelSize, 1, 1024);
}

void TextLayout::AssignFaces() {
    // faces_ runs parallel to text_. It is filled from front to back because a space or mark looks
    // at the face already chosen for its predecessor.
    faces_.resize(text_.size());
    for (size_t i = 0; i < text_.size(); ++i) {
        char32_t c = text_[i];
        // Spaces and marks stay in the face of the character before them, so runs stay whole.
        if (i > 0 && (IsSpace(c) || IsCombining(c))) {
            TTF_Font* previous = fonts_.Font(faces_[i - 1], settings_.pixelSize);
            if (previous && TTF_GlyphIsProvided32(previous, static_cast<Uint32>(c))) {
                faces_[i] = faces_[i - 1];
                continue;
            }
        }
        faces_[i] = fonts_.FaceFor(c, settings_.pixelSize);
    }
}

template <class Visit>
void TextLayout::ForEachRun(size_t begin, size_t end, Visit visit) {
    // Splits the range wherever the face changes. The visitor gets a reference to the shared
    // runBuffer_, so it must not start another ForEachRun, MeasureRange included, while it still
    // needs the text.
    size_t start = begin;
    while (start < end) {
        size_t stop = start;
        runBuffer_.clear();
        while (stop < end && faces_[stop] == faces_[start]) AppendUtf8(text_[stop++], runBuffer_);
        visit(faces_[start], runBuffer_);
        start = stop;
    }
}

// Adds up the widths of the runs; a run whose font is missing or cannot be measured counts as 0.
int TextLayout::MeasureRange(size_t begin, size_t end) {
    int total = 0;
    ForEachRun(begin, end, [&](size_t face, const std::string& utf8) {
        int width = 0, height = 0;
        TTF_Font* font = fonts_.Font(face, settings_.pixelSize);
        if (font && TTF_SizeUTF8(font, utf8.c_str(), &width, &height) == 0) total += width;
    });
    return total;
}

// Needs begin < text_.size() and a character other than newline there. In "ab cd" the pieces end
// at 2, 3 and 5.
size_t TextLayout::PieceEnd(size_t begin) const {
    // A piece cannot be split: a word, a run of spaces, or one character of a script that
    // breaks anywhere; marks stay with the character before them.
    size_t end = begin + 1;
    if (IsSpace(text_[begin])) {
        while (end < text_.size() && IsSpace(text_[end])) ++end;
    } else if (!BreaksAnywhere(text_[begin])) {
        while (end < text_.size() && text_[end] != U'\n' && !IsSpace(text_[end]) &&
               !BreaksAnywhere(text_[end])) {
            ++end;
        }
    }
    while (end < text_.size() && IsCombining(text_[end])) ++end;
    return end;
}

void TextLayout::BreakLines() {
    lines_.clear();
    const int limit = settings_.wrapWidth;
    size_t lineBegin = 0;
    auto finish = [&](size_t end) {
        // Trailing spaces are cut from the line's range, so they count neither for its width nor
        // for alignment.
        size_t trimmed = end;
        while (trimmed > lineBegin && IsSpace(text_[trimmed - 1])) --trimmed;
        lines_.push_back({lineBegin, trimmed, 0});
    };
    // An empty range counts as only spaces. That lets a piece already at the start of its line go
    // on to the split below instead of being moved to a new line forever.
    auto onlySpaces = [&](size_t begin, size_t end) {
        return std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(begin),
                           text_.begin() + static_cast<std::ptrdiff_t>(end), IsSpace);
    };
    size_t i = 0;
    while (i < text_.size()) {
        if (text_[i] == U'\n') {
            finish(i);
            lineBegin = ++i;
            continue;
        }
        size_t end = PieceEnd(i);
        // The line is measured as a whole, from its start to the end of the piece. Spaces never
        // overflow, since finish trims them at the line end, and a limit of 0 or less turns
        // wrapping off.
        bool overflows = limit > 0 && !IsSpace(text_[i]) && MeasureRange(lineBegin, end) > limit;
        if (overflows && !onlySpaces(lineBegin, i)) {
            finish(i);  // the piece starts the next line
            lineBegin = i;
            continue;
        }
        if (overflows) {
            // Alone wider than the line: split it between characters.
            lineBegin = i;
            // At least one character is taken even if it is wider than the limit, otherwise the
            // loop would not advance. Marks follow their character whatever the width.
            size_t cut = i + 1;
            while (cut < end && (IsCombining(text_[cut]) || MeasureRange(i, cut + 1) <= limit)) {
                ++cut;
            }
            finish(cut);
            // The rest of the word becomes a new piece on the next line and may be split again.
            lineBegin = end = cut;
        }
        i = end;
    }
    // Closes the last line. Text ending in a newline gets an empty line after it, so "a\n" has two
    // lines, while a split that ended exactly at the end of the text adds none. lines_ is never
    // empty afterwards, which the height in Render relies on.
    if (lineBegin < text_.size() || lines_.empty() || text_.back() == U'\n') finish(text_.size());
    for (auto& line : lines_) line.width = MeasureRange(line.begin, line.end);
}

// Draws the runs from left to right, with x as the pen position carried from one to the next.
void TextLayout::DrawLine(SDL_Surface* target, const Line& line, int x, int baseline) {
    ForEachRun(line.begin, line.end, [&](size_t face, const std::string& utf8) {
        TTF_Font* font = fonts_.Font(face, settings_.pixelSize);
        if (!font) return;
        SDL_Surface* run =
            TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!run) return;
        if (run->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(run);
            run = converted;
            if (!run) return;
        }
        // Runs touch at their edges: keep the stronger coverage instead of blending, so the
        // glyphs stay pure white with clean alpha.
        int top = baseline - TTF_FontAscent(font);
        for (int row = 0; row < run->h; ++row) {
            int y = top + row;
            // Glyph pixels outside the surface are dropped, so no write lands beyond its memory.
            if (y < 0 || y >= target->h) continue;
            auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(run->pixels) +
                                                           row * run->pitch);
            auto* dest =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
            for (int column = 0; column < run->w; ++column) {
                int px = x + column;
                if (px < 0 || px >= target->w) continue;
                // Where coverages 0x80 and 0x40 overlap, 0x80 stays.
                Uint32 alpha = std::max(source[column] >> 24, dest[px] >> 24);
                dest[px] = (alpha << 24) | 0x00FFFFFFu;
            }
        }
        int width = 0, height = 0;
        // The pen advances by the same measure MeasureRange uses, so the drawn runs match the line
        // widths.
        TTF_SizeUTF8(font, utf8.c_str(), &width, &height);
        x += width;
        SDL_FreeSurface(run);
    });
}

// The caller owns the returned surface and frees it with SDL_FreeSurface. Null means no faces,
// empty text, nothing with a width, such as spaces alone, or a failed allocation.
SDL_Surface* TextLayout::Render(std::string_view utf8) {
    if (fonts_.FaceCount() == 0) return nullptr;
    fonts_.Trim();
    text_ = DecodeUtf8(utf8);
    if (text_.empty()) return nullptr;
    AssignFaces();
    BreakLines();

    int ascent = 0, descent = 0, lineSkip = 0;
    std::vector<bool> used(fonts_.FaceCount(), false);
    // Line metrics come from the faces this text uses, so an unused tall fallback font does not
    // spread the lines.
    for (size_t face : faces_) used[face] = true;
    for (size_t face = 0; face < used.size(); ++face) {
        TTF_Font* font = used[face] ? fonts_.Font(face, settings_.pixelSize) : nullptr;
        if (!font) continue;
        ascent = std::max(ascent, TTF_FontAscent(font));
        // SDL_ttf reports the descent as a negative number, hence the sign change.
        descent = std::max(descent, -TTF_FontDescent(font));
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(font));
    }
    int width = 0;
    for (const auto& line : lines_) width = std::max(width, line.width);
    int step = static_cast<int>(std::lround(lineSkip * settings_.lineSpacing));
    // Ascent 20, descent 5 and step 24 with three lines give 20 + 5 + 48 = 73, with baselines at
    // 20, 44 and 68.
    int height = ascent + descent + step * static_cast<int>(lines_.size() - 1);
    if (width <= 0 || height <= 0) return nullptr;

    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    // Starts as fully transparent white: DrawLine compares against the alpha already there and
    // changes nothing but alpha.
    SDL_FillRect(target, nullptr, 0x00FFFFFFu);
    for (size_t i = 0; i < lines_.size(); ++i) {
        int x = static_cast<int>(std::lround((width - lines_[i].width) * settings_.alignX));
        DrawLine(target, lines_[i], x, ascent + step * static_cast<int>(i));
    }
    return target;
}

}  // namespace engine
