#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    // In the box's own space the box is axis-aligned. The ray keeps its parameter through the
    // affine map, so the entry parameter found there is the world distance along `ray`.
    glm::mat4 toWorld = GetTransform()->LocalToWorldMatrix();
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) return std::nullopt;  // squashed flat
    glm::mat4 toLocal = glm::inverse(toWorld);
    glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    glm::vec3 low = center - glm::abs(size) * 0.5f;
    glm::vec3 high = center + glm::abs(size) * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float t1 = (low[axis] - origin[axis]) / direction[axis];
        float t2 = (high[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
    }
    if (enter > leave || enter < 0.0f || enter > maxDistance) return std::nullopt;
    return enter;
}

}  // namespace engine
