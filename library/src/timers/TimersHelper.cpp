#include "library/timers/TimersHelper.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace library {

void TimersHelper::ResetLocal(engine::Transform* transform) {
    if (!transform) return;
    transform->SetLocalPosition(glm::vec3(0.0f));
    transform->SetLocalRotation(glm::quat(glm::vec3(0.0f)));
    transform->SetLocalScale(glm::vec3(1.0f));
}

void TimersHelper::ResetGlobal(engine::Transform* transform) {
    if (!transform) return;
    transform->SetPosition(glm::vec3(0.0f));
    transform->SetRotation(glm::quat(glm::vec3(0.0f)));
    transform->SetLocalScale(glm::vec3(1.0f));
}

}  // namespace library
