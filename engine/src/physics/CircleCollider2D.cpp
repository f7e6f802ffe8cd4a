/*
 * Describes a circle by centre and radius in metres, in the frame of its body, and warns once when
 * the radius is not positive.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider2D::Outline CircleCollider2D::MakeOutline(const glm::mat4& objectToBody,
                                                  float metresPerUnit) const {
    if (!(radius > 0.0f) && !warned_) {
        Log::Warning("CircleCollider2D on '{0}' has radius {1}; it needs a positive radius",
                     GetGameObject()->Name(), radius);
        warned_ = true;
    }
    glm::vec3 scale = GetTransform()->LossyScale();
    Outline outline;
    outline.circle = true;
    outline.centre = glm::vec2(objectToBody * glm::vec4(offset, 0.0f, 1.0f)) * metresPerUnit;
    // The shape must stay a circle, so the larger scale wins: radius 10, scale (2, -3) and 0.01
    // metres per unit give 0.3.
    outline.radius =
        std::max(radius, 0.0f) * std::max(std::abs(scale.x), std::abs(scale.y)) * metresPerUnit;
    return outline;
}

}  // namespace engine
