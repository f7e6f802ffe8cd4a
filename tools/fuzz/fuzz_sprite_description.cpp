// Import-settings texts travel with the raw pictures: any text must parse without harm, and
// every sprite it yields must have whole, finite numbers and a positive size per pixel.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/resources/YAMLParser.h"

using framework::YAMLParser;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto sprites = YAMLParser::ParseSpritesRect(text)) {
        for (const auto& sprite : *sprites) {
            for (int i = 0; i < 4; ++i) {
                if (!std::isfinite(sprite.Rect[i]) ||
                    sprite.Rect[i] != std::trunc(sprite.Rect[i])) {
                    std::abort();
                }
            }
            if (!(sprite.Size > 0.0f) || !std::isfinite(sprite.Size)) std::abort();
        }
    }
    YAMLParser::ParseWrapMode(text);
    float size100 = YAMLParser::ParseSpriteSize(text);
    if (!(size100 > 0.0f) || !std::isfinite(size100)) std::abort();
    return 0;
}
