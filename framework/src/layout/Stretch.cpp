/*
 * Computes the factors that fit a child into a parent or make it cover the parent, keeping its
 * proportions. Both calculations first pass through Usable, which guards the divisions.
 */
#include "framework/layout/Stretch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace framework {

glm::vec2 Stretch::ScreenSize() {
    return {static_cast<float>(engine::Screen::Width()),
            static_cast<float>(engine::Screen::Height())};
}

bool Stretch::Usable(const glm::vec2& parentSize, const glm::vec2& childSize) {
    // All four sides must be above zero; a NaN side fails the comparison too.
    if (childSize.x > 0.0f && childSize.y > 0.0f && parentSize.x > 0.0f && parentSize.y > 0.0f) {
        return true;
    }
    engine::Log::Warning("Stretch: cannot scale a {0} x {1} child into a {2} x {3} parent; using 1",
                         childSize.x, childSize.y, parentSize.x, parentSize.y);
    return false;
}

float Stretch::FindScaleCoefficientUniform(const glm::vec2& parentSize,
                                           const glm::vec2& childSize) {
    if (!Usable(parentSize, childSize)) return 1.0f;
    // The smaller ratio keeps the whole child inside: 400 x 200 in 800 x 600 gives min(3, 2) = 2.
    return std::min(parentSize.y / childSize.y, parentSize.x / childSize.x);
}

float Stretch::FindScaleCoefficientUniformToFill(const glm::vec2& parentSize,
                                                 const glm::vec2& childSize) {
    if (!Usable(parentSize, childSize)) return 1.0f;
    // The larger ratio leaves no gap: the same sizes give 3, so the child becomes 1200 x 600 and
    // overhangs in width.
    return std::max(parentSize.y / childSize.y, parentSize.x / childSize.x);
}

float Stretch::FindLayoutScaleCoefficient(const glm::vec2& layout) {
    return FindScaleCoefficientUniform(ScreenSize(), layout);
}

}  // namespace framework
