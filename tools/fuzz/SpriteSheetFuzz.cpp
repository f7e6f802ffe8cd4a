// libFuzzer target for the sprite sheet description parser: any text, any image size, must give
// frames that lie inside the image, never crash and never hang.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/SpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetStderrEnabled(false), true);
    (void)quiet;
    // The first four bytes choose the image size, the rest is the description.
    if (size < 4) return 0;
    int width = 1 + (data[0] | (data[1] << 8)) % 8192;
    int height = 1 + (data[2] | (data[3] << 8)) % 8192;
    std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
    auto frames = engine::SpriteSheet::Parse(text, width, height, "fuzz");
    if (frames.empty()) std::abort();
    std::set<std::string> names;
    for (const auto& frame : frames) {
        bool inside = frame.x >= 0 && frame.y >= 0 && frame.width > 0 && frame.height > 0 &&
                      int64_t{frame.x} + frame.width <= width &&
                      int64_t{frame.y} + frame.height <= height;
        bool pivotOk =
            frame.pivot.x >= 0 && frame.pivot.x <= 1 && frame.pivot.y >= 0 && frame.pivot.y <= 1;
        if (!inside || !pivotOk || !names.insert(frame.name).second) std::abort();
    }
    return 0;
}
