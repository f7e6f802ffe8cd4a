#pragma once

#include <glm/glm.hpp>

namespace engine {

// One point where two 2D colliders touch, in world units.
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    // Points from the other collider towards the receiving one.
    glm::vec2 normal{0.0f};
};

}  // namespace engine
