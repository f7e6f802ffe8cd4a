/*
 * Keeps a pool of waiting bubbles and swaps one in for each that leaves the screen. OnStartGame
 * trims the interactables to the target, fills the pool from them and releases the first few.
 * After that the bubbles' own events drive it: a popped bubble is gone for good, while an escaped
 * one rejoins the pool, and both handlers end by releasing one more.
 */
#include "BubblesInteractableController.h"

#include <algorithm>

#include "BubbleController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/activity/MiniGameController.h"
#include "library/utility/CollectionExtensions.h"

namespace game {

void BubblesInteractableController::OnStartGame() {
    if (!MiniGameController) {
        engine::Log::Error("BubblesInteractableController: 'MiniGameController' is not set");
        return;
    }
    // Trimmed before the pool is filled, so no surplus bubble can be drawn from it.
    RemoveSurplus(MiniGameController->MarloGameTasksManager->Number);
    bubbleControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* bubble = dynamic_cast<BubbleController*>(interactable))
            bubbleControllers.emplace_back(bubble);
    }
    CreateBubbles(startBubblesCount);
}

void BubblesInteractableController::RemoveSurplus(int target) {
    // With 21 bubbles and a target of 20 only index 20 is removed; a target of 21 or more leaves
    // the list alone.
    if (target < 0 || static_cast<size_t>(target) >= interactables.size()) return;
    for (size_t i = static_cast<size_t>(target); i < interactables.size(); ++i) {
        IInteractable* surplus = interactables[i];
        if (!surplus) continue;
        surplus->Complete();
        engine::GameObject::Destroy(surplus->SceneObjectComponent());
    }
    interactables.resize(static_cast<size_t>(target));
}

void BubblesInteractableController::OnStopGame() {
    for (const auto& bubble : bubbleControllers) {
        if (bubble)
            bubble->Clicked.Unsubscribe(this, &BubblesInteractableController::OnBubbleClicked);
    }
    StopAllRoutines();
}

void BubblesInteractableController::CreateBubbles(int count) {
    for (int i = 0; i < count; ++i) {
        // Bubbles destroyed meanwhile leave the pool.
        std::erase_if(bubbleControllers, [](const auto& bubble) { return !bubble; });
        // Near the end of a run the pool runs dry, and fewer bubbles rise than asked for.
        if (bubbleControllers.empty()) return;
        engine::Ref<BubbleController> chosen =
            library::CollectionExtensions::Random(bubbleControllers);
        // Out of the pool while it rises, so it can't be drawn a second time.
        std::erase(bubbleControllers, chosen);
        Release(*chosen);
    }
}

void BubblesInteractableController::Release(BubbleController& bubble) {
    bubble.Move();
    bubble.Clicked.Subscribe(this, &BubblesInteractableController::OnBubbleClicked);
    bubble.Gone.Subscribe(this, &BubblesInteractableController::OnBubbleGone);
}

void BubblesInteractableController::OnBubbleClicked(BubbleController* bubble) {
    PlayPopSound();
    // Unsubscribed before the pop, so a second tap during the delay can't complete the bubble
    // again.
    bubble->Clicked.Unsubscribe(this, &BubblesInteractableController::OnBubbleClicked);
    bubble->Gone.Unsubscribe(this, &BubblesInteractableController::OnBubbleGone);
    bubble->Complete();
    CreateBubbles(1);
}

void BubblesInteractableController::OnBubbleGone(BubbleController* bubble) {
    bubble->Clicked.Unsubscribe(this, &BubblesInteractableController::OnBubbleClicked);
    bubble->Gone.Unsubscribe(this, &BubblesInteractableController::OnBubbleGone);
    bubbleControllers.emplace_back(bubble);
    // Must come before CreateBubbles: the draw may pick this same bubble, and a later Return would
    // undo its new rise.
    bubble->Return();
    CreateBubbles(1);
}

void BubblesInteractableController::PlayPopSound() {
    if (PopAudio) PopAudio->Play();
}

}  // namespace game
