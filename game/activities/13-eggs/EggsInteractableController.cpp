/*
 * Runs the round of laying, catching and breaking. OnStartGame gathers the slots, subscribes to
 * basket and floor and schedules the first egg; after that, a catch or a break asks for the next
 * one while free slots remain. The list of free slots is the shared state that decides whether the
 * laying goes on. OnStopGame ends the listening and locks the basket.
 */
#include "EggsInteractableController.h"

#include <algorithm>

#include "BasketController.h"
#include "CkickenController.h"
#include "EggController.h"
#include "EggPointController.h"
#include "FloorController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/OptionsProvider.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/EngineTools.h"
#include "library/utility/CollectionExtensions.h"

namespace game {

void EggsInteractableController::OnStartGame() {
    eggsPoints.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* slot = dynamic_cast<EggPointController*>(interactable))
            eggsPoints.emplace_back(slot);
    }
    std::erase_if(eggsPoints, [](const auto& slot) { return !slot; });
    std::erase_if(chickens, [](const auto& chicken) { return !chicken; });
    if (basketController) {
        basketController->EggCollected.Subscribe(this, &EggsInteractableController::OnEggCollected);
        basketController->OnBascketDragAction = [this] { OnBascketDragAction(); };
    }
    if (floorController)
        floorController->EggBroken.Subscribe(this, &EggsInteractableController::OnEggBroken);

    // A start still waiting is stopped first, so that two delays cannot run side by side and lay
    // two first eggs.
    if (DelayedStartRoutine) StopRoutine(DelayedStartRoutine);
    _startDelay = tutorialShowedBefore ? StartDelay : FirstPlayStartDelay;
    DelayedStartRoutine = StartRoutine(DelayedStart(_startDelay));
}

void EggsInteractableController::Awake() {
    // Read before the tutorial player's first frame, which marks this play's hint as shown.
    engine::Scene* scene = GetGameObject()->GetScene();
    // Without a scene the number 0 is looked up.
    const int activity = scene ? library::EngineTools::GetSceneIdByName(scene->Name()) : 0;
    OptionsProvider* options = ApplicationRoot::AppOptions();
    tutorialShowedBefore = options && options->GetActTutorialShowed(activity);
}

engine::Routine EggsInteractableController::DelayedStart(int delay) {
    co_await engine::Seconds(delay);
    LayNextEgg();
}

void EggsInteractableController::LayNextEgg() {
    if (chickens.empty()) {
        engine::Log::Warning("EggsInteractableController: no chicken is left to lay an egg");
        return;
    }
    // The draw does not exclude the last chicken, so the same one may lay twice running.
    engine::Ref<CkickenController> chicken = library::CollectionExtensions::Random(chickens);
    if (chicken) chicken->CreateEgg();
}

void EggsInteractableController::OnBascketDragAction() {
    if (AnimationPlayer) {
        AnimationPlayer->ResetTimer();
        AnimationPlayer->FinishAnimation();
    }
    // The action removes itself, so only the first drag dismisses the hint. The basket calls a
    // copy, which keeps the running function alive through this.
    if (basketController) basketController->OnBascketDragAction = nullptr;
}

void EggsInteractableController::OnEggCollected(EggController* egg) {
    if (eggCatch) eggCatch->Play();
    std::erase_if(eggsPoints, [](const auto& slot) { return !slot; });
    if (eggsPoints.empty()) {
        engine::Log::Warning("EggsInteractableController: no free slot for a caught egg");
        return;
    }
    engine::Ref<EggPointController> slot = eggsPoints.front();
    eggsPoints.erase(eggsPoints.begin());
    engine::Transform* transform = egg->GetTransform();
    // The egg is moved onto the slot first; reparenting with true then keeps that world position.
    transform->SetPosition(slot->GetTransform()->Position());
    transform->SetParent(slot->GetTransform(), true);
    // The basket has already stopped the egg when it raises the event; stopping it again sets the
    // same values.
    egg->Collect();
    slot->Complete();
    // The slot just filled is already off the list: with one slot left before this catch, the list
    // is now empty and no egg follows.
    if (!interactables.empty() && !eggsPoints.empty()) LayNextEgg();
}

void EggsInteractableController::OnEggBroken(EggController* egg) {
    if (eggCrack) eggCrack->Play();
    egg->Broke();
    if (brokenEggParent) egg->GetTransform()->SetParent(brokenEggParent.Get(), true);
    // A broken egg takes no slot, so the list is unchanged and another egg replaces it.
    if (!eggsPoints.empty()) LayNextEgg();
}

void EggsInteractableController::OnStopGame() {
    if (basketController) {
        basketController->EggCollected.Unsubscribe(this,
                                                   &EggsInteractableController::OnEggCollected);
        basketController->RestrictDragging = true;
    }
    if (floorController)
        floorController->EggBroken.Unsubscribe(this, &EggsInteractableController::OnEggBroken);
    // Also stops a DelayedStart still waiting, which would otherwise lay the first egg after the
    // game has stopped.
    StopAllRoutines();
}

}  // namespace game
