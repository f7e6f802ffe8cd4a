/*
 * Decides where a dragged car ends up. Start connects the inventory and lists the parking places;
 * a drop is then resolved by looking under its position, so unlike a fixed filling order the
 * player chooses the place. Accepted cars leave the strip, refused ones return to it.
 */
#include "ParkingInteractionsController.h"

#include <algorithm>

#include "CarController.h"
#include "engine/scene/GameObject.h"
#include "game/inventory/IItem.h"
#include "library/views/Displayer.h"

namespace game {

void ParkingInteractionsController::Start() {
    library::Displayer::Instance().DisplayViewerWithTarget(inventoryController.get());
    inventoryController->Init();
    inventoryController->ItemCompleted().Subscribe(this,
                                                   &ParkingInteractionsController::OnItemCompleted);
    carControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* place = dynamic_cast<CarController*>(interactable))
            carControllers.emplace_back(place);
    }
}

void ParkingInteractionsController::OnDestroy() {
    inventoryController->ItemCompleted().Unsubscribe(
        this, &ParkingInteractionsController::OnItemCompleted);
    inventoryController->Reset();
}

CarController* ParkingInteractionsController::PlaceAt(const glm::vec3& position) {
    for (IInteractable* hit : GetInteractables(position)) {
        engine::GameObject* object = hit->SceneObjectComponent();
        // A hit without a scene object or without a CarController is passed over, and the search
        // goes on to the next hit.
        if (auto* place = object ? object->GetComponent<CarController>() : nullptr) return place;
    }
    return nullptr;
}

void ParkingInteractionsController::OnItemCompleted(IItem* item, glm::vec3 position) {
    CarController* place = PlaceAt(position);
    // IsComplete is already true while the puffs are still out, so the place is refused even
    // before it has counted.
    if (!place || place->IsComplete) {
        inventoryController->ReturnItem(item);
        return;
    }
    // The car's kind and picture are read here, before RemoveItem takes the item away. The place's
    // CarViewer answers the event by calling Complete.
    place->ChangeCar(item->BaseId(), item->Sprite());
    // Removed by value, since the player may fill the places in any order.
    carControllers.erase(std::remove(carControllers.begin(), carControllers.end(),
                                     engine::Ref<CarController>(place)),
                         carControllers.end());
    inventoryController->RemoveItem(item);
}

}  // namespace game
