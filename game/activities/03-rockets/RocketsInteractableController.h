#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/RaycastInteractableController.h"
#include "game/inventory/RocketsInventory.h"

namespace engine {
class Image;
}

namespace game {

class IItem;
class RocketController;

// Activity 3: rocket parts are dragged from the strip onto three rockets. The first part on
// an empty rocket gives it its kind, and each kind belongs to one rocket only; a part that
// does not fit goes back. At the win the engines light up and the rockets take off.
class RocketsInteractableController : public RaycastInteractableController {
public:
    static constexpr double LUNCH_DELAY = 0.5;  // after each take-off
    static constexpr double PRELUNCH_DELAY =
        1.5;  // between the engines lighting and the first take-off

    // Shown only at the launch (the engine flames).
    std::vector<engine::Ref<engine::GameObject>> RocketsAnimationObjects;
    // The empty rockets' outlines, hidden at the launch (the strip too).
    engine::Ref<engine::Image> shapes;

    RocketsInventory& Inventory() { return *inventoryController; }
    const std::vector<int>& ClaimedKinds() const { return rocketsIds; }

protected:
    void OnStartGame() override;
    void OnStopGame() override;
    void OnPlayFinishAnimation() override;
    void OnDestroy() override;

private:
    void OnItemCompleted(IItem* item, glm::vec3 position);
    // Installs the part when it fits the rocket; false when it must go back.
    bool TryInstall(RocketController& rocket, IItem& part);
    RocketController* RocketAt(const glm::vec3& position);
    engine::Routine Launch();

    std::unique_ptr<RocketsInventory> inventoryController = std::make_unique<RocketsInventory>();
    std::vector<engine::Ref<RocketController>> rocketControllers;
    std::vector<int> rocketsIds;
    bool listening_ = false;
};

}  // namespace game
