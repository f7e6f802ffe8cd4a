/*
 * Runs the hay activity by changing its event subscriptions as a heap moves through its stages. A
 * heap starts with Clicked; its first click swaps that for DragStarted, and a drag's start swaps
 * that for Drag and EndDrag. The drop removes both, then either completes the stack on the car or
 * sends it back and restores DragStarted. With steam present, the win chains shaking, puffs and
 * drive before the base class finishes.
 */
#include "HaysInteractableControllers.h"

#include "CarController.h"
#include "HayController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/effects/SteamController.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"

namespace game::hays {

void HaysInteractableControllers::OnStartGame() {
    // Handlers from an earlier start are dropped first, so that a hay present in both runs does
    // not keep stale ones.
    for (const auto& hay : hayControllers) {
        if (hay) Unsubscribe(*hay);
    }
    hayControllers.clear();
    _clickedHaysCount = 0;
    for (IInteractable* interactable : interactables) {
        // The car is an interactable too; the cast keeps it out of the list whose size decides
        // when all heaps are stacks.
        auto* hay = dynamic_cast<HayController*>(interactable);
        if (!hay) continue;
        hayControllers.emplace_back(hay);
        hay->Clicked.Subscribe(this, &HaysInteractableControllers::OnHayClicked);
        hay->OnPressDown.Subscribe(this, &HaysInteractableControllers::OnPressDown);
    }
}

// Names the handlers of all stages, so a caller need not know which stage the hay is in.
void HaysInteractableControllers::Unsubscribe(HayController& hay) {
    hay.Clicked.Unsubscribe(this, &HaysInteractableControllers::OnHayClicked);
    hay.OnPressDown.Unsubscribe(this, &HaysInteractableControllers::OnPressDown);
    hay.DragStarted.Unsubscribe(this, &HaysInteractableControllers::OnHayStartedDrag);
    hay.Drag.Unsubscribe(this, &HaysInteractableControllers::OnHayDragged);
    hay.EndDrag.Unsubscribe(this, &HaysInteractableControllers::OnHayEndDrag);
}

void HaysInteractableControllers::OnDestroy() {
    for (const auto& hay : hayControllers) {
        if (hay) Unsubscribe(*hay);
    }
}

void HaysInteractableControllers::OnPressDown(glm::vec3, HayController*) {
    if (AnimationPlayer) AnimationPlayer->ResetTimer();
}

void HaysInteractableControllers::OnHayClicked(HayController* hay) {
    // A heap counts once: further taps on the stack must not raise the count again.
    hay->Clicked.Unsubscribe(this, &HaysInteractableControllers::OnHayClicked);
    hay->ChangeSprite();
    TeachDragging(*hay);
    if (collectWheat) collectWheat->Play();
    if (AnimationPlayer) {
        AnimationPlayer->ResetTimer();
        AnimationPlayer->FinishAnimation();
    }
    // The count stops one short of the total: with 15 heaps, the last click finds 14 + 1 == 15 and
    // restarts the hint instead of counting.
    if (_clickedHaysCount + 1 == static_cast<int>(hayControllers.size())) {
        // Every heap is a stack: the hand comes back, now to show the dragging.
        if (AnimationPlayer) {
            AnimationPlayer->InitStartTutorial();
            AnimationPlayer->InitMainTutorial();
        }
    } else {
        ++_clickedHaysCount;
    }
    // Subscribed only here, so a heap that has not been tapped cannot be dragged.
    hay->DragStarted.Subscribe(this, &HaysInteractableControllers::OnHayStartedDrag);
}

void HaysInteractableControllers::TeachDragging(HayController& hay) {
    auto* target = hay.GetComponent<TutorialTarget>();
    if (!target) return;
    target->TutorialAction = TutorialAction::DragRight;
    target->ItemImage = hay.GetComponent<engine::Image>();
}

void HaysInteractableControllers::OnHayStartedDrag(HayController* hay) {
    hay->DragStarted.Unsubscribe(this, &HaysInteractableControllers::OnHayStartedDrag);
    hay->Drag.Subscribe(this, &HaysInteractableControllers::OnHayDragged);
    hay->EndDrag.Subscribe(this, &HaysInteractableControllers::OnHayEndDrag);
    if (parent) hay->GetTransform()->SetParent(parent.Get(), true);
}

void HaysInteractableControllers::OnHayDragged(glm::vec3 position, HayController* hay) {
    hay->GetTransform()->SetPosition(position);
}

CarController* HaysInteractableControllers::CarAt(const glm::vec3& position) {
    // The dragged stack may be among the hits itself; anything without a CarController is passed
    // over.
    for (IInteractable* hit : GetInteractables(position)) {
        engine::GameObject* object = hit->SceneObjectComponent();
        if (auto* car = object ? object->GetComponent<CarController>() : nullptr) return car;
    }
    return nullptr;
}

void HaysInteractableControllers::OnHayEndDrag(glm::vec3 position, HayController* hay) {
    hay->Drag.Unsubscribe(this, &HaysInteractableControllers::OnHayDragged);
    hay->EndDrag.Unsubscribe(this, &HaysInteractableControllers::OnHayEndDrag);
    CarController* car = CarAt(position);
    // Only a stack that has taken a place on the load counts; on a full car it goes back.
    if (car && car->Place(hay)) {
        if (dropWheat) dropWheat->Play();
        if (auto* target = hay->GetComponent<TutorialTarget>()) target->Completed = true;
        // Must follow Place: Complete zeroes the local position, which puts the stack on its place
        // only once that place is its parent.
        hay->Complete();
        return;
    }
    // The glide outlasts this call, so the callback holds Refs and checks both before it makes the
    // stack draggable again.
    engine::Ref<HaysInteractableControllers> self(this);
    engine::Ref<HayController> returned(hay);
    hay->Return(inputEvents, [self, returned] {
        if (self && returned) {
            returned->DragStarted.Subscribe(self.Get(),
                                            &HaysInteractableControllers::OnHayStartedDrag);
        }
    });
}

void HaysInteractableControllers::OnPlayFinishAnimation() {
    if (carLeave) carLeave->Play();
    if (carController) carController->Tremble();
    if (!steamController) {
        // The car keeps shaking: without puffs there is nothing to wait for.
        RaycastInteractableController::OnPlayFinishAnimation();
        return;
    }
    // The base class's finish waits for the end of the drive, or only for the steam's callback
    // when there is no car.
    steamController->Activate([this] {
        if (carController) carController->Move([this] { FinishWinAnimation(); });
        else FinishWinAnimation();
    });
}

void HaysInteractableControllers::FinishWinAnimation() {
    if (carLeave) carLeave->Stop();
    RaycastInteractableController::OnPlayFinishAnimation();
}

}  // namespace game::hays
