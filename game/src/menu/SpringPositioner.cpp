/*
 * Moves an object towards a target with a spring and disables itself on arrival. Begin reuses the
 * object's existing component, so a new call redirects a running motion.
 */
#include "game/menu/SpringPositioner.h"

#include "engine/core/Time.h"
#include "game/menu/SpringMath.h"

namespace game {

SpringPositioner* SpringPositioner::Begin(engine::GameObject* object, const glm::vec3& position,
                                          float strength) {
    if (!object) return nullptr;
    auto* spring = object->GetComponent<SpringPositioner>();
    if (!spring) spring = object->AddComponent<SpringPositioner>();
    spring->target = position;
    spring->strength = strength;
    if (!spring->IsEnabled()) {
        // Zero marks the threshold as unset, so the next Update measures it afresh.
        spring->mThreshold = 0.0f;
        spring->SetEnabled(true);
    }
    return spring;
}

void SpringPositioner::Update() {
    engine::Transform* transform = GetTransform();
    glm::vec3 position = worldSpace ? transform->Position() : transform->LocalPosition();
    // The arrival distance is a thousandth of the starting one: 200 units away gives 0.2.
    if (mThreshold == 0.0f) mThreshold = 0.001f * glm::length(target - position);
    position = SpringMath::SpringLerp(position, target, strength, engine::Time::DeltaTime());
    bool arrived = mThreshold >= glm::length(target - position);
    if (arrived) position = target;
    if (worldSpace) transform->SetPosition(position);
    else transform->SetLocalPosition(position);
    if (arrived) SetEnabled(false);
}

}  // namespace game
