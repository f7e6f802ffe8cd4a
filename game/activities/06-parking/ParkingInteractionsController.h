#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/activity/RaycastInteractableController.h"
#include "game/inventory/ParkingInventory.h"

namespace game {

class CarController;
class IItem;

// Activity 6: cars are dragged out of the strip onto the free places of a car park. A car let
// go on a free place parks there; one let go on a taken place, or beside every place, goes
// back to the strip.
class ParkingInteractionsController : public RaycastInteractableController {
public:
    ParkingInventory& Inventory() { return *inventoryController; }
    // The places not taken yet, in the scene's order.
    const std::vector<engine::Ref<CarController>>& FreePlaces() const { return carControllers; }

    void OnItemCompleted(IItem* item, glm::vec3 position);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The front-most parking place under a screen position; other things hit there (the
    // strip, scenery) are looked through. nullptr when no place is hit.
    CarController* PlaceAt(const glm::vec3& position);

    std::unique_ptr<ParkingInventory> inventoryController = std::make_unique<ParkingInventory>();
    std::vector<engine::Ref<CarController>> carControllers;
};

}  // namespace game
