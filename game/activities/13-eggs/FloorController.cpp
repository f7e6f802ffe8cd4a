/*
 * Breaks eggs that enter the floor's trigger and reports them. Awake subscribes to the
 * ColliderTrigger2D on the same object, OnEggTriggered ignores whatever is not an egg, and
 * OnDestroy ends the subscription.
 */
#include "FloorController.h"

#include "EggController.h"
#include "engine/scene/GameObject.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/scene/ColliderTrigger2D.h"

namespace game {

void FloorController::Awake() {
    colliderTrigger2D = GetComponent<library::ColliderTrigger2D>();
    if (library::BehaviourExtensions::Check(this, "colliderTrigger2D",
                                            static_cast<bool>(colliderTrigger2D),
                                            engine::LogLevel::Error)) {
        colliderTrigger2D->TriggerEnter.Subscribe(this, &FloorController::OnEggTriggered);
    }
}

void FloorController::OnDestroy() {
    if (colliderTrigger2D)
        colliderTrigger2D->TriggerEnter.Unsubscribe(this, &FloorController::OnEggTriggered);
}

void FloorController::OnEggTriggered(engine::GameObject* obj) {
    auto* egg = obj ? obj->GetComponent<EggController>() : nullptr;
    if (!egg) return;
    // The egg breaks before the event goes out, so listeners of EggBroken receive one on which
    // Broke has already run.
    egg->Broke();
    EggBroken.Raise(egg);
}

}  // namespace game
