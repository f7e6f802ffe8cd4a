#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/activity/RaycastInteractableController.h"
#include "game/inventory/FoodIventory.h"

namespace library {
class SoundEffect;
}

namespace game {

class AnimalController;
class IItem;

// Activity 9: foods are dragged out of the strip onto nine animals. A food let go on the
// animal that wants it is eaten; let go anywhere else it goes back to the strip.
class AnimalInteractableController : public RaycastInteractableController {
public:
    // Optional: played when a food is picked up.
    engine::Ref<library::SoundEffect> grab;

    FoodIventory& Inventory() { return *inventoryController; }

    void OnItemSelected(IItem* item);
    void OnItemCompleted(IItem* item, glm::vec3 position);

protected:
    void OnStartGame() override;
    void OnStopGame() override;
    void OnDestroy() override;

private:
    // The front-most animal under a screen position; other things hit there (the strip,
    // scenery) are looked through. nullptr when no animal is hit.
    AnimalController* AnimalAt(const glm::vec3& position);

    std::unique_ptr<FoodIventory> inventoryController = std::make_unique<FoodIventory>();
    bool listening_ = false;
};

}  // namespace game
