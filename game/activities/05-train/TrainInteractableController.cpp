/*
 * Fills the train from the strip and runs the win sequence. Start wires up the inventory and
 * collects the wagon places into a list whose front is the next one to fill. A drop either sends
 * the item back to the strip or hands its picture to that front place, which then leaves the list.
 * At the win control passes through callbacks, from the steam to the train's drive to the base
 * class.
 */
#include "TrainInteractableController.h"

#include <algorithm>

#include "Train.h"
#include "VagonController.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "game/effects/SteamController.h"
#include "game/inventory/IItem.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/views/Displayer.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/5_Train/";
}

void TrainInteractableController::Start() {
    library::BehaviourExtensions::Check(this, "train", static_cast<bool>(train),
                                        engine::LogLevel::Warning);
    library::Displayer::Instance().DisplayViewerWithTarget(inventoryController.get());
    inventoryController->Init();
    inventoryController->ItemCompleted().Subscribe(this,
                                                   &TrainInteractableController::OnItemCompleted);
    vagonControllers.clear();
    for (IInteractable* interactable : interactables) {
        // The cast keeps wagon places and skips other interactables; the list keeps their order,
        // which is the order of filling.
        if (auto* place = dynamic_cast<VagonController*>(interactable))
            vagonControllers.emplace_back(place);
    }
}

void TrainInteractableController::OnDestroy() {
    inventoryController->ItemCompleted().Unsubscribe(this,
                                                     &TrainInteractableController::OnItemCompleted);
    inventoryController->Reset();
}

bool TrainInteractableController::AboveTheStrip(const glm::vec3& position) const {
    // Without a border object a drop at any height counts as above the strip. With one, the
    // comparison is strict, so a wagon let go exactly at its height goes back.
    if (!TopInventoryBorder) return true;
    return position.y > TopInventoryBorder->Position().y;
}

VagonController* TrainInteractableController::NextPlace() {
    // References whose place no longer exists are dropped first, so the front entry, if there is
    // one, is a live place.
    vagonControllers.erase(std::remove_if(vagonControllers.begin(), vagonControllers.end(),
                                          [](const auto& place) { return !place; }),
                           vagonControllers.end());
    return vagonControllers.empty() ? nullptr : vagonControllers.front().Get();
}

void TrainInteractableController::OnItemCompleted(IItem* item, glm::vec3 position) {
    if (!AboveTheStrip(position)) {
        inventoryController->ReturnItem(item);
        return;
    }
    // The place is looked for before the wagon leaves the strip, so that a wagon with
    // nowhere to go is not lost.
    VagonController* place = NextPlace();
    if (!place) {
        engine::Log::Error("TrainInteractableController: invalid vagon value!");
        inventoryController->ReturnItem(item);
        return;
    }
    // Kind and picture name are copied out while the wagon is still in the strip; the item is not
    // used after RemoveItem.
    const int kind = item->BaseId();
    const std::string spriteName = item->Sprite() ? item->Sprite()->Name() : std::string();
    inventoryController->RemoveItem(item);
    if (grabItem) grabItem->Play();
    // The place passes the picture to its VagonViewer, which shows it and calls Complete, so the
    // wagon counts from here.
    place->SetVagon(kind, LoadSpawnedSprite(spriteName));
    if (wagonPlace) wagonPlace->Play();
    // NextPlace has already pruned the list, so the front entry is the place just filled.
    vagonControllers.erase(vagonControllers.begin());
}

std::shared_ptr<engine::Sprite> TrainInteractableController::LoadSpawnedSprite(
    const std::string& inventorySpriteName) {
    framework::ResourcesLoaderBase* loader = framework::EntryPointBase::ResourcesLoader();
    // The train picture is found by name: a strip picture called "a" leads to
    // "Graphics/5_Train/a_spawned". Without a loader the result is null.
    return loader ? loader->LoadSprite(kFolder + inventorySpriteName + "_spawned") : nullptr;
}

void TrainInteractableController::OnPlayFinishAnimation() {
    inventoryController->RestrictMouse = true;
    // The scene gives the train this same sound, and Train stops it when the drive ends.
    if (trainLeave) trainLeave->Play();
    if (!steamController) {
        // Without steam the train does not drive either; the base class finishes the win straight
        // away.
        RaycastInteractableController::OnPlayFinishAnimation();
        return;
    }
    steamController->Activate([this] {
        // Without a train nothing would report the end of the drive: the win goes on at once.
        if (train) train->Move([this] { RaycastInteractableController::OnPlayFinishAnimation(); });
        else RaycastInteractableController::OnPlayFinishAnimation();
    });
}

}  // namespace game
