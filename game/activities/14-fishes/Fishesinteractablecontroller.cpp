/*
 * Lets one fish at a time be caught. OnStartGame collects the fish and subscribes to their
 * FishChosen; OnFishChosen locks the others, shows the cat's catching face and hands the fish to
 * the rod. The rod calls back into OnFishCatched, which unlocks the rest and listens again.
 */
#include "Fishesinteractablecontroller.h"

#include <algorithm>

#include "FishController.h"
#include "RodController.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/tutorial/AnimationPlayer.h"

namespace game {

void Fishesinteractablecontroller::OnStartGame() {
    fishControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* fish = dynamic_cast<FishController*>(interactable))
            fishControllers.emplace_back(fish);
    }
    std::erase_if(fishControllers, [](const auto& fish) { return !fish; });
    ListenToTheFish();
}

void Fishesinteractablecontroller::OnDestroy() { StopListeningToTheFish(); }

void Fishesinteractablecontroller::ListenToTheFish() {
    for (const auto& fish : fishControllers) {
        if (fish) fish->FishChosen.Subscribe(this, &Fishesinteractablecontroller::OnFishChosen);
    }
}

void Fishesinteractablecontroller::StopListeningToTheFish() {
    for (const auto& fish : fishControllers) {
        if (fish) fish->FishChosen.Unsubscribe(this, &Fishesinteractablecontroller::OnFishChosen);
    }
}

void Fishesinteractablecontroller::ShowCatFace(bool catching) {
    if (catMouth) catMouth->GetGameObject()->SetActive(catching);
    if (catEyelids) catEyelids->GetGameObject()->SetActive(catching);
}

void Fishesinteractablecontroller::OnFishChosen(FishController* fish) {
    if (!fish) return;
    if (AnimationPlayer) AnimationPlayer->ResetTimer();
    // Must come before the Choose call below, which raises FishChosen again and would otherwise
    // lead straight back into this method.
    StopListeningToTheFish();
    for (const auto& other : fishControllers) {
        if (other && other.Get() != fish) other->MakeAvailable(false);
    }
    // Its own event is no longer heard; this only makes sure the fish has stopped.
    fish->Choose();
    // Taken off the list so that OnFishCatched neither subscribes to this fish again nor makes it
    // available.
    std::erase(fishControllers, engine::Ref<FishController>(fish));
    ShowCatFace(true);
    if (!rodController) {
        engine::Log::Error("Fishesinteractablecontroller: 'rodController' is not set");
        return;
    }
    // The rod keeps the callback for many physics steps, so it holds a Ref and does nothing if
    // this controller is gone by then.
    engine::Ref<Fishesinteractablecontroller> self(this);
    rodController->CatchFish(fish, [self] {
        if (self) self->OnFishCatched();
    });
}

void Fishesinteractablecontroller::OnFishCatched() {
    ShowCatFace(false);
    // Drops fish that no longer exist; the last loop relies on this, as it uses each entry without
    // a check.
    std::erase_if(fishControllers, [](const auto& other) { return !other; });
    ListenToTheFish();
    for (const auto& other : fishControllers) other->MakeAvailable(true);
}

}  // namespace game
