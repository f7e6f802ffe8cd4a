/*
 * Links the chickens' drag events to the free places in the cage. Start picks the chickens out of
 * the interactables and listens to them; the end of a drag then either seats the chicken and
 * completes it, or sends it back. A seated chicken and its place leave their lists in the same
 * call, so a place is not handed out twice.
 */
#include "ChickensInteractableController.h"

#include <algorithm>

#include "CageController.h"
#include "ChickenController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/utility/CollectionExtensions.h"

namespace game {

void ChickensInteractableController::Start() {
    chickenControllers.clear();
    for (IInteractable* interactable : interactables) {
        // Interactables of another kind fail the cast and are skipped.
        auto* chicken = dynamic_cast<ChickenController*>(interactable);
        if (!chicken) continue;
        chickenControllers.emplace_back(chicken);
        chicken->DragFinished.Subscribe(this,
                                        &ChickensInteractableController::OnDragChickenFinished);
        chicken->DragStarted.Subscribe(this, &ChickensInteractableController::OnDragChickenStarted);
    }
    // Copied while the list is still full: seating a chicken shortens chickenControllers, and
    // OnDestroy must still reach the seated ones.
    subscribedChickens = chickenControllers;
}

void ChickensInteractableController::OnDestroy() {
    for (const engine::Ref<ChickenController>& chicken : subscribedChickens) {
        if (!chicken) continue;
        chicken->DragFinished.Unsubscribe(this,
                                          &ChickensInteractableController::OnDragChickenFinished);
        chicken->DragStarted.Unsubscribe(this,
                                         &ChickensInteractableController::OnDragChickenStarted);
    }
}

void ChickensInteractableController::OnDragChickenStarted() {
    if (AnimationPlayer) AnimationPlayer->ResetTimer();
}

CageController* ChickensInteractableController::CageUnder(ChickenController& chicken) {
    // The chicken's own position decides, not the finger's. Hits without a CageController are
    // passed over, so another chicken lying on top does not hide the cage.
    for (IInteractable* hit : GetInteractables(chicken.CachedTransform()->Position())) {
        engine::GameObject* object = hit->SceneObjectComponent();
        if (auto* cage = object ? object->GetComponent<CageController>() : nullptr) return cage;
    }
    return nullptr;
}

void ChickensInteractableController::OnDragChickenFinished(ChickenController* chicken) {
    if (!chicken) return;
    if (!CageUnder(*chicken)) {
        chicken->Return(inputEvents);
        return;
    }
    // Empty references go first, so that neither the emptiness test nor the random draw counts
    // them.
    std::erase(chickenPoints, engine::Ref<engine::RectTransform>());
    if (chickenPoints.empty()) {
        engine::Log::Warning("'{0}': no free place is left in the cage; '{1}' goes back",
                             GetGameObject()->Name(), chicken->GetGameObject()->Name());
        chicken->Return(inputEvents);
        return;
    }
    engine::Ref<engine::RectTransform> place = library::CollectionExtensions::Random(chickenPoints);
    // The chicken is moved and both lists are updated before Complete, so code reacting to the
    // completion finds the new state.
    chicken->CachedTransform()->SetPosition(place->Position());
    std::erase(chickenControllers, engine::Ref<ChickenController>(chicken));
    std::erase(chickenPoints, place);
    chicken->Complete();
}

}  // namespace game
