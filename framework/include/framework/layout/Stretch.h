#pragma once

#include <glm/glm.hpp>

namespace framework {

// Scale factors that fit a child inside a parent or make it cover the parent.
class Stretch {
public:
    // The screen's width and height in pixels, read at every call so that a resized
    // window or a new engine is always seen.
    static glm::vec2 ScreenSize();

    // The larger scale at which the child still fits inside the parent.
    static float FindScaleCoefficientUniform(const glm::vec2& parentSize,
                                             const glm::vec2& childSize);
    // The smaller scale at which the child covers the whole parent.
    static float FindScaleCoefficientUniformToFill(const glm::vec2& parentSize,
                                                   const glm::vec2& childSize);
    // The scale at which a layout of this design size fits the screen.
    static float FindLayoutScaleCoefficient(const glm::vec2& layout);

private:
    // Whether both sizes can be divided by; logs the reason when not.
    static bool Usable(const glm::vec2& parentSize, const glm::vec2& childSize);
};

}  // namespace framework
