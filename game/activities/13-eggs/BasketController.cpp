/*
 * Moves the basket sideways with the finger and reports the eggs that enter its trigger. A drag
 * first runs the optional action, then Move; a trigger contact stops the egg and then raises
 * EggCollected, so listeners receive an egg that no longer falls.
 */
#include "BasketController.h"

#include "EggController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/scene/ColliderTrigger2D.h"

namespace game {

void BasketController::Awake() {
    colliderTrigger2D = GetComponent<library::ColliderTrigger2D>();
    if (library::BehaviourExtensions::Check(this, "colliderTrigger2D",
                                            static_cast<bool>(colliderTrigger2D),
                                            engine::LogLevel::Error)) {
        colliderTrigger2D->TriggerEnter.Subscribe(this, &BasketController::OnEggTriggered);
    }
}

void BasketController::OnDestroy() {
    if (colliderTrigger2D)
        colliderTrigger2D->TriggerEnter.Unsubscribe(this, &BasketController::OnEggTriggered);
}

void BasketController::Move(const glm::vec3& position) {
    engine::Transform* transform = CachedTransform();
    const glm::vec3 current = transform->Position();
    transform->SetPosition({position.x, current.y, current.z});
}

void BasketController::OnEggTriggered(engine::GameObject* obj) {
    auto* egg = obj ? obj->GetComponent<EggController>() : nullptr;
    // Objects without an EggController may enter the trigger too; they are ignored.
    if (!egg) return;
    egg->Collect();
    EggCollected.Raise(egg);
}

void BasketController::OnDrag(engine::PointerEventData& eventData) {
    // Tested before the action, so a restricted drag does not run it either.
    if (RestrictDragging) return;
    if (OnBascketDragAction) {
        // A copy: the action may clear or replace itself.
        const std::function<void()> action = OnBascketDragAction;
        action();
    }
    // Move reads only x; the zeros for y and z do not reach the transform.
    Move({eventData.position.x, 0.0f, 0.0f});
}

}  // namespace game
