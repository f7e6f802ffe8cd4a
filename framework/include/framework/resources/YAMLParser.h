#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/resources/SpriteInfo.h"
#include "framework/resources/TextureWrapMode.h"

namespace framework {

// Reads the texture-import settings text stored beside a raw picture ("<picture>.png.meta") line
// by line, looking for fixed markers; it does not parse the indented structure. Example:
//
//   TextureImporter:
//     wrapMode: 1
//     spriteSheet:
//       sprites:
//       - name: wheel
//         spritePixelsToUnits: 100
//         rect:
//           x: 0
//           y: 32
//           width: 64
//           height: 32
//
// A value is the first piece of its line left after cutting at every character of the marker.
// A sprite entry ends with its height line; an entry that was not closed, or whose numbers are
// not whole numbers, is dropped (logged).
class YAMLParser {
public:
    static constexpr std::string_view spritesArrayParseRule = "[]";
    static constexpr std::string_view spritesNameRule = "- name: ";
    static constexpr std::string_view spritesParseRule = "sprites:";
    static constexpr std::string_view spritesSize = "spritePixelsToUnits: ";
    static constexpr std::string_view xParseRule = "  x: ";
    static constexpr std::string_view yParseRule = "  y: ";
    static constexpr std::string_view widthParseRule = "  width: ";
    static constexpr std::string_view heightParseRule = "  height: ";
    static constexpr std::string_view wrapModeParseRule = "    wrapMode: ";

    // The sprites block; nothing when there is none or it is written "sprites: []" (the picture
    // is then one sprite).
    static std::optional<std::vector<SpriteInfo>> ParseSpritesRect(std::string_view text);
    // Repeat for a wrap-mode value of 0 (or no number, or no such line), clamp otherwise.
    static TextureWrapMode ParseWrapMode(std::string_view text);
    // The first pixels-per-unit value; 100 when there is none or it is no positive number.
    static float ParseSpriteSize(std::string_view text);
};

}  // namespace framework
