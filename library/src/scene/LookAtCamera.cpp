#include "library/scene/LookAtCamera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace library {
namespace {
const glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
}

void LookAtCamera::Awake() {
    if (!targetCamera) targetCamera = engine::Camera::Main();
}

void LookAtCamera::Update() {
    engine::Camera* camera = targetCamera.Get();
    if (!camera) return;
    engine::Transform* transform = CachedTransform();
    glm::vec3 towards = camera->GetTransform()->Position() - transform->Position();
    float length = glm::length(towards);
    // No way to look at a camera in the same place, or straight up or down without a roll.
    if (length <= 0.0f) return;
    glm::vec3 forward = towards / length;
    if (std::abs(glm::dot(forward, kWorldUp)) > 0.9999f) return;
    transform->SetRotation(glm::quatLookAtLH(forward, kWorldUp));
}

}  // namespace library
