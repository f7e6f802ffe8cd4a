#pragma once

#include <glm/glm.hpp>

namespace engine {

class BoxCollider;

// Where a ray met a collider. The pointer is valid until objects are next destroyed.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};  // world space
    float distance = 0.0f;  // from the ray's origin, in world units
};

}  // namespace engine
