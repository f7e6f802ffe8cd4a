#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A drawn frame read back: RGBA, 8 bits a channel, rows from the top of the screen down (as in
// a PNG). Empty when nothing could be read.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    explicit operator bool() const { return width > 0 && height > 0; }
    const uint8_t* Pixel(int x, int rowFromTop) const {
        return rgba.data() + (static_cast<size_t>(rowFromTop) * static_cast<size_t>(width) +
                              static_cast<size_t>(x)) *
                                 4;
    }
};

}  // namespace engine
