#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// A 3D box for ray queries (Physics::Raycast): axis-aligned in its object's local space, so it
// moves, turns and scales with the object. It takes no part in the 2D physics.
class BoxCollider : public Behaviour {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{100.0f, 100.0f, 100.0f};

    // Distance along the ray to where it enters the box; nothing when it misses, when the box
    // lies beyond maxDistance, or when the ray starts inside the box.
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const;
};

}  // namespace engine
