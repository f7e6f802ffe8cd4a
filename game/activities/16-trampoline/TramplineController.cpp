/*
 * Moves the trampoline under the finger and passes on the melons that touch it. A drag first runs
 * OnDraggedAction and then sets the new place, while trigger contacts go out through
 * MelonTriggered. MoveRestriction holds back both the move and the action, but not the contacts.
 */
#include "TramplineController.h"

#include <algorithm>

#include "WaterMelonController.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "library/scene/ColliderTrigger2D.h"

namespace game {

void TramplineController::Awake() {
    colliderTrigger2D = GetComponent<library::ColliderTrigger2D>();
    if (colliderTrigger2D)
        colliderTrigger2D->TriggerEnter.Subscribe(this, &TramplineController::OnTriggerEnter);
}

void TramplineController::OnDestroy() {
    if (colliderTrigger2D)
        colliderTrigger2D->TriggerEnter.Unsubscribe(this, &TramplineController::OnTriggerEnter);
}

void TramplineController::OnTriggerEnter(engine::GameObject* other) {
    if (!other) return;
    if (auto* melon = other->GetComponent<WaterMelonController>()) MelonTriggered.Raise(melon);
}

// Taken so that the drag is the trampoline's own and not a parent's.
void TramplineController::OnBeginDrag(engine::PointerEventData&) {}

void TramplineController::OnDrag(engine::PointerEventData& eventData) {
    if (MoveRestriction) return;
    if (OnDraggedAction) {
        // A copy: the action may clear itself.
        const std::function<void()> action = OnDraggedAction;
        action();
    }
    const float right = static_cast<float>(engine::Screen::Width()) - moveOffset;
    glm::vec3 position = CachedTransform()->Position();
    // Only x changes. On a screen 1000 pixels wide with an offset of 25, x stays within 25 to 975.
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    position.x = std::clamp(eventData.position.x, moveOffset, std::max(moveOffset, right));
    CachedTransform()->SetPosition(position);
}

}  // namespace game
