/*
 * Reads sprite rectangles, the wrap mode and the pixels per unit from a text description. It does
 * not build a YAML tree but scans line by line for marker strings and takes the value beside them.
 * ParseSpritesRect gathers one entry over several lines, so it depends on their order; the other
 * two methods stop at the first line with their marker. Numbers that cannot be read never throw:
 * they drop the sprite or leave a default in place.
 */
#include "framework/resources/YAMLParser.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace framework {
namespace {
// Calls `visit` for every non-empty line (split at carriage returns and line feeds) until it
// returns false.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        // A CR LF pair leaves an empty piece between its two characters, which is skipped here
        // like a blank line.
        if (end > start && !visit(text.substr(start, end - start))) return;
        start = end + 1;
    }
}

bool Contains(std::string_view line, std::string_view marker) {
    return line.find(marker) != std::string_view::npos;
}

// The first piece of the line left after cutting at every character of the marker.
std::string_view ValueOf(std::string_view line, std::string_view marker) {
    // The marker serves as a set of characters, not as a word. With the marker "ab: " the line "
    // ab: 12" gives "12", because the leading spaces, a, b and the colon are all in the set. A
    // value that itself contains one of these characters is cut there.
    size_t start = line.find_first_not_of(marker);
    if (start == std::string_view::npos) return {};
    size_t end = line.find_first_of(marker, start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: for an int "12" passes, while "12px", "12.5" and a
    // value out of range fail.
    return error == std::errc() && last == end;
}

std::optional<float> PositiveNumber(std::string_view text) {
    float value = 0.0f;
    // from_chars also accepts "inf" and "nan" for a float, hence the test for a finite value.
    if (!ParseWhole(text, value) || !std::isfinite(value) || value <= 0.0f) return std::nullopt;
    return value;
}

// The entry being read inside the sprites block.
struct EntryInProgress {
    SpriteInfo info;
    bool valid = true;

    // Index 0 to 3 stands for x, y, width and height. A bad number only marks the entry; reading
    // goes on, so that its remaining lines are not taken for those of the next sprite.
    void SetRect(int index, std::string_view line, std::string_view marker) {
        int value = 0;
        if (ParseWhole(ValueOf(line, marker), value)) {
            info.Rect[index] = static_cast<float>(value);
            return;
        }
        engine::Log::Warning("Sprite description: '{0}' holds no whole number; sprite dropped",
                             std::string(line));
        valid = false;
    }
};
}  // namespace

std::optional<std::vector<SpriteInfo>> YAMLParser::ParseSpritesRect(std::string_view text) {
    std::vector<SpriteInfo> result;
    EntryInProgress entry;
    bool inside = false;
    bool single = false;  // "sprites: []": the picture is one sprite
    ForEachLine(text, [&](std::string_view line) {
        if (!inside) {
            // Everything before the block is passed over, so an x or width line elsewhere in the
            // description is not mistaken for part of a sprite.
            if (!Contains(line, spritesParseRule)) return true;
            if (Contains(line, spritesArrayParseRule)) single = true;
            inside = true;
            return !single;
        }
        // The first matching branch takes the line, so the order of the tests matters when a line
        // holds several markers. A size found here goes to the entry in progress alone, as the
        // next entry starts from defaults.
        if (Contains(line, spritesSize)) {
            std::string_view value = ValueOf(line, spritesSize);
            engine::Log::Info("{0}", std::string(value));
            if (auto size = PositiveNumber(value)) entry.info.Size = *size;
            else
                engine::Log::Warning("Sprite description: '{0}' holds no pixels per unit",
                                     std::string(line));
        } else if (size_t name = line.find(spritesNameRule); name != std::string_view::npos) {
            entry.info.Name = std::string(line.substr(name + spritesNameRule.size()));
        } else if (Contains(line, xParseRule)) {
            entry.SetRect(0, line, xParseRule);
        } else if (Contains(line, yParseRule)) {
            entry.SetRect(1, line, yParseRule);
        } else if (Contains(line, widthParseRule)) {
            entry.SetRect(2, line, widthParseRule);
        } else if (Contains(line, heightParseRule)) {
            entry.SetRect(3, line, heightParseRule);
            // The height line closes an entry: the sprite is stored if all its numbers were
            // readable, and a fresh entry begins either way. Name, x, y and width must therefore
            // come before the height.
            if (entry.valid) result.push_back(entry.info);
            entry = EntryInProgress{};
        } else if (Contains(line, spritesParseRule) && Contains(line, spritesArrayParseRule)) {
            // An empty sprites list met later in the text overrides the entries gathered so far.
            single = true;
            return false;
        }
        return true;
    });
    // No value means that there is no block or that the picture is one sprite. A block without a
    // usable entry gives an empty list instead.
    if (!inside || single) return std::nullopt;
    return result;
}

TextureWrapMode YAMLParser::ParseWrapMode(std::string_view text) {
    TextureWrapMode mode = TextureWrapMode::Repeat;
    ForEachLine(text, [&](std::string_view line) {
        if (!Contains(line, wrapModeParseRule)) return true;
        int value = 0;
        // An unreadable mode counts as 0 and so means Repeat; any other number, such as 1 or 2,
        // means Clamp.
        if (!ParseWhole(ValueOf(line, wrapModeParseRule), value)) value = 0;
        mode = value == 0 ? TextureWrapMode::Repeat : TextureWrapMode::Clamp;
        return false;
    });
    return mode;
}

float YAMLParser::ParseSpriteSize(std::string_view text) {
    // The 100 stands both when no line gives a size and when the first such line is unreadable;
    // only the second case is logged.
    float size = 100.0f;
    ForEachLine(text, [&](std::string_view line) {
        if (!Contains(line, spritesSize)) return true;
        if (auto value = PositiveNumber(ValueOf(line, spritesSize))) size = *value;
        else
            engine::Log::Warning("Sprite description: '{0}' holds no pixels per unit; using 100",
                                 std::string(line));
        return false;
    });
    return size;
}

}  // namespace framework
