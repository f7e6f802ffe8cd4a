#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/GraphicHitTester.h"
#include "game/activity/InteractableController.h"

namespace engine {
class EventSystem;
}

namespace game {

// An interaction controller that finds interactables under a screen point by
// hit-testing the user-interface graphics.
class RaycastInteractableController : public InteractableController {
public:
    // Graphics this filter refuses are not hit (empty: all are candidates).
    engine::GraphicHitTester::Filter graphicHitTester;
    // Empty: the engine's, found at creation (the engine's systems outlive every component).
    engine::EventSystem* inputEvents = nullptr;

    using InteractableController::GetInteractables;
    // Under the most recent pointer position.
    std::vector<IInteractable*> GetInteractablesUnderPointer();
    // Under a screen position (x and y are used), front-most first; empty when none.
    std::vector<IInteractable*> GetInteractables(const glm::vec3& position);

protected:
    void Awake() override;
};

}  // namespace game
