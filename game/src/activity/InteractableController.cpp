/*
 * Runs the shared part of an activity's life: it gathers the interactable components, records the
 * level played when the game starts, and ends with the finish animation.
 */
#include "game/activity/InteractableController.h"

#include "engine/core/Engine.h"
#include "framework/application/EntryPointBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/sound/VolumeChanger.h"
#include "library/scene/EngineTools.h"

namespace game {

// Appends to the member list and returns a reference to it, so StopGame's clear also empties what
// the caller holds. Empty references and objects without an IInteractable are skipped.
std::vector<IInteractable*>& InteractableController::GetInteractables() {
    for (const auto& object : interactablesObjects) {
        if (!object) continue;
        if (auto* interactable = object->GetComponent<IInteractable>()) {
            interactables.push_back(interactable);
        }
    }
    return interactables;
}

void InteractableController::StartGame() {
    OnStartGame();
    engine::Scene* scene = engine::Engine::Current()->Scenes().ActiveScene();
    auto* application = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
    if (!scene || !application) return;
    int number = library::EngineTools::GetSceneIdByName(scene->Name());
    if (application->PreviousLevelIndex != number) application->PreviousLevelIndex = number;
}

void InteractableController::StopGame() {
    interactables.clear();
    OnStopGame();
}

void InteractableController::PlayFinishAnimation() { OnPlayFinishAnimation(); }

void InteractableController::OnPlayFinishAnimation() {
    // The music starts back to full volume before the event is raised, which happens at once as
    // there is no animation to wait for.
    if (auto* volume = GetComponent<VolumeChanger>()) volume->ReturnMusicVolume();
    winAnimationFinished_.Raise();
}

}  // namespace game
