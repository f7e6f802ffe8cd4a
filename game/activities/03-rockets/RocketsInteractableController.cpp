/*
 * Runs the rocket-building game from drop to launch. A finished drag raises ItemCompleted; its
 * handler looks for a rocket at the drop point and either installs the part or sends it back to
 * the inventory. rocketsIds and each rocket's BaseId together record which kind belongs to which
 * rocket. After the win the building aids are hidden and Launch sends the rockets off one by one.
 */
#include "RocketsInteractableController.h"

#include <algorithm>

#include "RocketController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/inventory/IItem.h"
#include "game/sound/VolumeChanger.h"
#include "library/views/Displayer.h"

namespace game {

void RocketsInteractableController::OnStartGame() {
    library::Displayer::Instance().DisplayViewerWithTarget(inventoryController.get());
    inventoryController->Init();
    for (const auto& object : RocketsAnimationObjects) {
        if (object) object->SetActive(false);
    }
    rocketControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* rocket = dynamic_cast<RocketController*>(interactable))
            rocketControllers.emplace_back(rocket);
    }
    // The flag keeps a repeated start from subscribing twice, which would handle one drop two
    // times.
    if (!listening_)
        inventoryController->ItemCompleted().Subscribe(
            this, &RocketsInteractableController::OnItemCompleted);
    listening_ = true;
}

void RocketsInteractableController::OnStopGame() {
    inventoryController->ItemCompleted().Unsubscribe(
        this, &RocketsInteractableController::OnItemCompleted);
    listening_ = false;
}

void RocketsInteractableController::OnDestroy() {
    OnStopGame();
    inventoryController->Reset();
}

RocketController* RocketsInteractableController::RocketAt(const glm::vec3& position) {
    for (IInteractable* hit : GetInteractables(position)) {
        if (auto* rocket = dynamic_cast<RocketController*>(hit)) return rocket;
    }
    return nullptr;
}

void RocketsInteractableController::OnItemCompleted(IItem* item, glm::vec3 position) {
    RocketController* rocket = RocketAt(position);
    if (rocket && TryInstall(*rocket, *item)) return;
    inventoryController->ReturnItem(item);
}

// For example, kind 2 on an empty rocket claims it and sets its BaseId to 2. Another kind 2 part
// dropped on a second empty rocket is refused, because 0 is not 2, and so is kind 3 on the first
// rocket.
bool RocketsInteractableController::TryInstall(RocketController& rocket, IItem& part) {
    int kind = part.BaseId();
    bool claimed = std::find(rocketsIds.begin(), rocketsIds.end(), kind) != rocketsIds.end();
    // A claimed kind goes only to its own rocket; a new kind only to an empty rocket.
    if (claimed ? rocket.BaseId != kind : (rocket.BaseId != 0 && rocket.BaseId != kind))
        return false;
    int partId = part.PartId();
    inventoryController->RemoveItem(&part);
    if (!claimed) rocketsIds.push_back(kind);
    // Set before the injection, since PartInjected carries BaseId to the viewer, which picks the
    // sprite by it.
    rocket.BaseId = kind;
    rocket.InjectPartToRocket(partId);
    return true;
}

void RocketsInteractableController::OnPlayFinishAnimation() {
    if (shapes) shapes->GetGameObject()->SetActive(false);
    // The empty shelf steps aside so that the engines are seen lighting up on the pads.
    library::Displayer::Instance().Hide(typeid(IInventory));
    // The music comes back for the launch, as in every other activity.
    if (auto* volume = GetComponent<VolumeChanger>()) volume->ReturnMusicVolume();
    StartRoutine(Launch());
}

engine::Routine RocketsInteractableController::Launch() {
    for (const auto& object : RocketsAnimationObjects) {
        if (object) object->SetActive(true);
    }
    co_await engine::Seconds(PRELUNCH_DELAY);
    // With three rockets, take-offs come 1.5, 2.0 and 2.5 seconds after the flames, and the win is
    // reported at 3.0, without waiting for a flight to end.
    for (const auto& rocket : rocketControllers) {
        if (rocket) rocket->Move(nullptr);
        co_await engine::Seconds(LUNCH_DELAY);
    }
    WinAnimationFinished().Raise();
}

}  // namespace game
