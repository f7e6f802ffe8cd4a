/*
 * Turns releases of dragged foods into feedings. Starting the game displays and initialises the
 * inventory and subscribes to its item events. Each release then looks up the animal under it, and
 * the food is either returned to the strip or removed and fed to that animal. Stopping and
 * destroying both end the subscriptions.
 */
#include "AnimalInteractableController.h"

#include "AnimalController.h"
#include "engine/scene/GameObject.h"
#include "game/inventory/IItem.h"
#include "library/effects/SoundEffect.h"
#include "library/views/Displayer.h"

namespace game {

void AnimalInteractableController::OnStartGame() {
    library::Displayer::Instance().DisplayViewerWithTarget(inventoryController.get());
    inventoryController->Init();
    // A repeated start displays and initialises the inventory again but keeps the existing
    // subscriptions; OnStopGame clears the flag so the next start can subscribe.
    if (listening_) return;
    inventoryController->ItemSelected().Subscribe(this,
                                                  &AnimalInteractableController::OnItemSelected);
    inventoryController->ItemCompleted().Subscribe(this,
                                                   &AnimalInteractableController::OnItemCompleted);
    listening_ = true;
}

void AnimalInteractableController::OnStopGame() {
    inventoryController->ItemSelected().Unsubscribe(this,
                                                    &AnimalInteractableController::OnItemSelected);
    inventoryController->ItemCompleted().Unsubscribe(
        this, &AnimalInteractableController::OnItemCompleted);
    listening_ = false;
}

void AnimalInteractableController::OnDestroy() {
    OnStopGame();
    inventoryController->Reset();
}

void AnimalInteractableController::OnItemSelected(IItem*) {
    if (grab) grab->Play();
}

AnimalController* AnimalInteractableController::AnimalAt(const glm::vec3& position) {
    for (IInteractable* hit : GetInteractables(position)) {
        engine::GameObject* object = hit->SceneObjectComponent();
        if (auto* animal = object ? object->GetComponent<AnimalController>() : nullptr)
            return animal;
    }
    return nullptr;
}

void AnimalInteractableController::OnItemCompleted(IItem* item, glm::vec3 position) {
    AnimalController* animal = AnimalAt(position);
    if (!animal || animal->FoodId() != item->BaseId()) {
        inventoryController->ReturnItem(item);
        return;
    }
    // The kind is copied out first, so the item is not touched after RemoveItem.
    const int food = item->BaseId();
    inventoryController->RemoveItem(item);
    animal->Feed(food);
}

}  // namespace game
