#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where content sits inside a rectangle (text alignment, layout child alignment).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the rectangle, y up: UpperLeft is (0, 1), LowerRight is (1, 0).
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    float x = static_cast<float>(index % 3) * 0.5f;
    float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

}  // namespace engine
