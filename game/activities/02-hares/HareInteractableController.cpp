/*
 * Runs the hare game: a repeating timer makes a random hare peek out, and a found hare moves to
 * the next free seat. At the start the hares are gathered, two are taken out, and the rest are
 * subscribed to before the timer starts. The list hareControllers holds the hares still to be
 * found, and the peeks, the finds and the cleanup all rely on it.
 */
#include "HareInteractableController.h"

#include <algorithm>

#include "HareController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/utility/CollectionExtensions.h"

namespace game {

void HareInteractableController::OnStartGame() {
    hareControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* hare = dynamic_cast<HareController*>(interactable))
            hareControllers.emplace_back(hare);
    }
    // Hares are taken out before the subscriptions, so the hidden ones are neither listened to nor
    // chosen to peek. With seven hares, five would stay in play.
    for (int i = 0; i < HARES_TAKEN_OUT; ++i) TakeOutRandomHare();
    for (const auto& hare : hareControllers) {
        hare->Found.Subscribe(this, &HareInteractableController::OnFound);
    }
    StartTimer([this] { PeekRandomHare(); });
}

void HareInteractableController::TakeOutRandomHare() {
    engine::Ref<HareController> hare = library::CollectionExtensions::Random(hareControllers);
    if (!hare) return;
    hare->GetGameObject()->SetActive(false);
    // The hare was drawn from this same list, so the search always finds it and erase gets a valid
    // position.
    hareControllers.erase(std::find(hareControllers.begin(), hareControllers.end(), hare));
}

void HareInteractableController::PeekRandomHare() {
    // The timer goes on after the last hare is found; its ticks then end here.
    if (hareControllers.empty()) return;
    engine::Ref<HareController> hare = library::CollectionExtensions::Random(hareControllers);
    if (hare) hare->ShowSelfNeeded.Raise();
}

void HareInteractableController::StartTimer(std::function<void()> callBack) {
    timer.Stop();
    // Each completion runs the callback and then starts the next countdown. The first peek
    // therefore comes one full interval after the start, 10 seconds by default.
    timer.Start(timeForShow, library::Timer::DEFAULT_STEP, [this, callBack] {
        callBack();
        StartTimer(callBack);
    });
}

void HareInteractableController::OnFound(HareController* hare) {
    if (!hare) return;
    // OnDestroy unsubscribes only from hares still in the list, so one that leaves it must be
    // unsubscribed here.
    hare->Found.Unsubscribe(this, &HareInteractableController::OnFound);
    hareControllers.erase(std::remove(hareControllers.begin(), hareControllers.end(),
                                      engine::Ref<HareController>(hare)),
                          hareControllers.end());
    // Seats that no longer exist are dropped first, so that the front of the list is one that can
    // be used.
    pointsToSit.erase(std::remove_if(pointsToSit.begin(), pointsToSit.end(),
                                     [](const auto& seat) { return !seat; }),
                      pointsToSit.end());
    if (pointsToSit.empty()) {
        engine::Log::Warning("HareInteractableController: no seat is left for '{0}'",
                             hare->GetGameObject()->Name());
        return;
    }
    engine::Transform* seat = pointsToSit.front().Get();
    // Taking the seat off the list keeps the next found hare from sitting on the same one.
    pointsToSit.erase(pointsToSit.begin());
    engine::Transform* transform = hare->GetTransform();
    transform->SetPosition(seat->Position());
    transform->SetParent(seat, true);
}

void HareInteractableController::OnStopGame() { timer.Stop(); }

void HareInteractableController::OnPlayFinishAnimation() {
    library::BehaviourExtensions::DelayedCall(
        this, delayBeforeEnd, [this] { InteractableController::OnPlayFinishAnimation(); });
}

void HareInteractableController::OnDestroy() {
    timer.Stop();
    for (const auto& hare : hareControllers) {
        // A hare may be destroyed before this controller, hence the check on each reference.
        if (hare) hare->Found.Unsubscribe(this, &HareInteractableController::OnFound);
    }
}

}  // namespace game
