/*
 * Connects the paint pots to the rainbow's bands by colour number alone, ignoring where a pot is
 * let go. The inventory is shown and listened to while the game runs; each finished drag either
 * paints the waiting band of that colour and uses up the pot, or sends the pot back.
 */
#include "RainbowInteractableController.h"

#include "RainbowColorController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/inventory/IItem.h"
#include "library/effects/SoundEffect.h"
#include "library/views/Displayer.h"

namespace game {

void RainbowInteractableController::OnStartGame() {
    library::Displayer::Instance().DisplayViewerWithTarget(inventoryController.get());
    inventoryController->Init();
    // A repeated start without a stop shows and initialises the inventory again, but must not
    // subscribe twice, or one pot would be handled two times.
    if (listening_) return;
    inventoryController->ItemSelected().Subscribe(this,
                                                  &RainbowInteractableController::OnItemSelected);
    inventoryController->ItemCompleted().Subscribe(this,
                                                   &RainbowInteractableController::OnItemCompleted);
    listening_ = true;
}

void RainbowInteractableController::OnStopGame() {
    inventoryController->ItemSelected().Unsubscribe(this,
                                                    &RainbowInteractableController::OnItemSelected);
    inventoryController->ItemCompleted().Unsubscribe(
        this, &RainbowInteractableController::OnItemCompleted);
    listening_ = false;
}

void RainbowInteractableController::OnDestroy() {
    // Handlers are detached before the inventory is reset, so nothing raised during the reset can
    // reach this object.
    OnStopGame();
    inventoryController->Reset();
}

void RainbowInteractableController::OnItemSelected(IItem*) {
    if (grabItem) grabItem->Play();
    if (splash) splash->Play();
}

RainbowColorController* RainbowInteractableController::BandOfColour(int id) {
    for (const auto& object : interactablesObjects) {
        auto* band = object ? object->GetComponent<RainbowColorController>() : nullptr;
        if (band && band->Id == id && !band->IsColored) return band;
    }
    return nullptr;
}

void RainbowInteractableController::OnItemCompleted(IItem* item, glm::vec3) {
    const int id = item->BaseId();
    RainbowColorController* band = BandOfColour(id);
    if (!band) {
        // Left where it was let go, the pot could never be taken again.
        engine::Log::Warning("RainbowInteractableController: no band waits for colour {0}", id);
        inventoryController->ReturnItem(item);
        return;
    }
    // Marked before the fill begins, not when it ends, so a second pot of this colour finds no
    // band even while the first is still filling. The id was read earlier, so the item is not
    // touched after its removal.
    band->IsColored = true;
    inventoryController->RemoveItem(item);
    band->SetColor(id);
}

}  // namespace game
