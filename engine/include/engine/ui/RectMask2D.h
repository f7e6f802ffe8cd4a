#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class Transform;

// Clips drawing (and hits) of everything below it to its own rectangle. Nested masks intersect.
// A rotated mask clips to the screen-aligned box around it.
class RectMask2D : public Behaviour {
public:
    // The clip in screen pixels (y up): x, y, width, height.
    glm::vec4 ScreenRect() const;
    bool ContainsScreenPoint(const glm::vec2& screenPoint) const;

    // Whether every enabled mask on `transform` or above it lets the point through.
    static bool PassesAllMasks(const Transform* transform, const glm::vec2& screenPoint);
};

}  // namespace engine
