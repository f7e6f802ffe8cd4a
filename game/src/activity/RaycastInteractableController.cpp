/*
 * Finds the interactables under a screen point. The hit tester lists the objects there, and those
 * carrying an IInteractable component are returned in the order of the hits.
 */
#include "game/activity/RaycastInteractableController.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "library/utility/TypeName.h"

namespace game {

void RaycastInteractableController::Awake() {
    if (!inputEvents) inputEvents = engine::EventSystem::Current();
    // A missing event system is only logged, since the lookups below work from the hit tester
    // alone.
    if (!inputEvents) {
        engine::Log::Error(
            "'{0}' has invalid '{1}' value",
            GetGameObject()->Name() + " (" + library::ShortTypeName(typeid(*this)) + ")",
            "Event system");
    }
}

std::vector<IInteractable*> RaycastInteractableController::GetInteractablesUnderPointer() {
    glm::vec2 position = engine::Input::LastPointerPosition();
    return GetInteractables(glm::vec3(position, 0.0f));
}

// Only x and y of the position count. The result is empty when nothing is hit, and an object
// reported by two hits appears twice.
std::vector<IInteractable*> RaycastInteractableController::GetInteractables(
    const glm::vec3& position) {
    std::vector<IInteractable*> found;
    for (const engine::RaycastResult& hit :
         engine::GraphicHitTester::HitAll(glm::vec2(position), graphicHitTester)) {
        engine::GameObject* object = hit.gameObject.Get();
        if (!object) continue;
        if (auto* interactable = object->GetComponent<IInteractable>())
            found.push_back(interactable);
    }
    return found;
}

}  // namespace game
