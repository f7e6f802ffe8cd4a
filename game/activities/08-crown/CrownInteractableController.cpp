/*
 * Lets gems be dragged from an inventory into the crown's sockets, where a gem fits only a socket
 * with the same id. The inventory's selection event plays the grab sound; its completion event
 * looks up the socket under the drop point and either returns the gem or removes it and passes its
 * id to the socket.
 */
#include "CrownInteractableController.h"

#include "StoneController.h"
#include "engine/scene/GameObject.h"
#include "game/inventory/IItem.h"
#include "library/views/Displayer.h"

namespace game {

void CrownInteractableController::Start() {
    library::Displayer::Instance().DisplayViewerWithTarget(inventoryController.get());
    inventoryController->Init();
    inventoryController->ItemSelected().Subscribe(this,
                                                  &CrownInteractableController::OnItemSelected);
    inventoryController->ItemCompleted().Subscribe(this,
                                                   &CrownInteractableController::OnItemCompleted);
}

void CrownInteractableController::OnDestroy() {
    inventoryController->ItemSelected().Unsubscribe(this,
                                                    &CrownInteractableController::OnItemSelected);
    inventoryController->ItemCompleted().Unsubscribe(this,
                                                     &CrownInteractableController::OnItemCompleted);
    inventoryController->Reset();
}

void CrownInteractableController::OnItemSelected(IItem*) {
    if (grab) grab->Play();
}

// Takes the first hit that carries a StoneController and skips other interactables; nullptr means
// the drop missed every socket.
StoneController* CrownInteractableController::SocketAt(const glm::vec3& position) {
    for (IInteractable* hit : GetInteractables(position)) {
        engine::GameObject* object = hit->SceneObjectComponent();
        if (auto* socket = object ? object->GetComponent<StoneController>() : nullptr)
            return socket;
    }
    return nullptr;
}

void CrownInteractableController::OnItemCompleted(IItem* item, glm::vec3 position) {
    StoneController* socket = SocketAt(position);
    // A miss and a wrong socket end alike: the gem goes back and no sound plays.
    if (!socket || socket->Id() != item->BaseId()) {
        inventoryController->ReturnItem(item);
        return;
    }
    // Kept in a local so the item is not needed once it has been removed.
    const int gem = item->BaseId();
    inventoryController->RemoveItem(item);
    if (gemPlace) gemPlace->Play();
    socket->ChangeStone(gem);
}

}  // namespace game
