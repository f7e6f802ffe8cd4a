/*
 * Decides what becomes of a topping let go over the pizza and plays the baking at the win. A
 * release must pass the collider test, then SpotAt, then the lookup of its kind; failing one of
 * these returns the item to the strip. An accepted item leaves the strip and its ingredient
 * controller is told the position, which shows and counts it. At the win a routine fades in the
 * baked pizza and then raises WinAnimationFinished.
 */
#include "PizzaInteractableController.h"

#include <algorithm>

#include "PizzaIngredientController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicHitTester.h"
#include "engine/ui/Image.h"
#include "game/inventory/IItem.h"
#include "game/sound/VolumeChanger.h"
#include "library/effects/SoundEffect.h"
#include "library/views/Displayer.h"

namespace game {

void PizzaInteractableController::OnStartGame() {
    library::Displayer::Instance().DisplayViewerWithTarget(inventoryController.get());
    inventoryController->Init();
    if (!listening_) {
        inventoryController->ItemSelected().Subscribe(this,
                                                      &PizzaInteractableController::OnItemSelected);
        inventoryController->ItemCompleted().Subscribe(
            this, &PizzaInteractableController::OnItemCompleted);
        listening_ = true;
    }
    // Rebuilt on each start so that a restart does not list toppings twice; the cast leaves out
    // interactables of other types.
    pizzaIngredientControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* ingredient = dynamic_cast<PizzaIngredientController*>(interactable))
            pizzaIngredientControllers.emplace_back(ingredient);
    }
    // Kept so SpotAt can tell the pizza's own picture from a topping's pieces. It stays null
    // without a collider, but then OnItemCompleted returns the item before SpotAt is reached.
    _pizzaImage = PizzaCollider ? PizzaCollider->GetComponent<engine::Image>() : nullptr;
}

void PizzaInteractableController::StopListening() {
    inventoryController->ItemSelected().Unsubscribe(this,
                                                    &PizzaInteractableController::OnItemSelected);
    inventoryController->ItemCompleted().Unsubscribe(this,
                                                     &PizzaInteractableController::OnItemCompleted);
    listening_ = false;
}

void PizzaInteractableController::OnStopGame() {
    StopListening();
    inventoryController->RestrictMouse = true;
}

void PizzaInteractableController::OnDestroy() {
    StopListening();
    inventoryController->Reset();
}

void PizzaInteractableController::OnItemSelected(IItem*) {
    if (grab) grab->Play();
}

// Classifies a point by the graphics under it that belong to an interactable. Pizza alone gives
// Free; pizza plus a piece with alpha 0 is still Free; pizza plus a piece with alpha 1 gives
// Covered, whatever the order of the hits. No such graphic at all gives Nothing.
PizzaInteractableController::Spot PizzaInteractableController::SpotAt(const glm::vec3& position) {
    bool anything = false;
    for (const engine::RaycastResult& hit :
         engine::GraphicHitTester::HitAll(glm::vec2(position), graphicHitTester)) {
        engine::Graphic* graphic = hit.graphic.Get();
        engine::GameObject* object = hit.gameObject.Get();
        // Only the pizza and the toppings' pieces matter here; the dragged item itself, the
        // strip and the scenery are looked through.
        if (!graphic || !object || !object->GetComponentInParent<IInteractable>()) continue;
        anything = true;
        // The pizza is visible itself, so without this skip its own alpha would report the spot as
        // covered.
        if (graphic == _pizzaImage.Get()) continue;
        if (graphic->color.a > 0.0f) return Spot::Covered;
    }
    return anything ? Spot::Free : Spot::Nothing;
}

PizzaIngredientController* PizzaInteractableController::IngredientOfKind(int kind) {
    for (const auto& ingredient : pizzaIngredientControllers) {
        if (ingredient && ingredient->Id() == kind) return ingredient.Get();
    }
    return nullptr;
}

void PizzaInteractableController::OnItemCompleted(IItem* item, glm::vec3 position) {
    // Tested before the graphics, so the collider's outline, not the picture's rectangle, decides
    // what counts as on the pizza.
    if (!PizzaCollider || !PizzaCollider->OverlapPoint(glm::vec2(position))) {
        inventoryController->ReturnItem(item);
        return;
    }
    const Spot spot = SpotAt(position);
    if (spot == Spot::Nothing) {
        engine::Log::Info("Pizza interactable controller: failed to interact");
        inventoryController->ReturnItem(item);
        return;
    }
    if (spot == Spot::Covered) {
        inventoryController->ReturnItem(item);
        return;
    }
    const int kind = item->BaseId();
    PizzaIngredientController* ingredient = IngredientOfKind(kind);
    // A topping the scene has no place for stays in the strip rather than vanishing uncounted.
    if (!ingredient) {
        engine::Log::Warning("Pizza interactable controller: no topping of kind {0}", kind);
        inventoryController->ReturnItem(item);
        return;
    }
    // The item leaves the strip before ChangeIngredient, whose event can run on into Completed;
    // listeners there find it already removed.
    inventoryController->RemoveItem(item);
    if (ingredientPlace) ingredientPlace->Play();
    ingredient->ChangeIngredient(kind, position);
}

void PizzaInteractableController::OnPlayFinishAnimation() {
    if (auto* volume = GetComponent<VolumeChanger>()) volume->ReturnMusicVolume();
    StartRoutine(Fading());
    if (inputEvents) engine::EventSystem::SetEnabled(false);
}

engine::Routine PizzaInteractableController::Fading() {
    if (!pizzaHot) {
        // Without the baked pizza there is nothing to wait for: the win goes on at once.
        engine::Log::Warning("'{0}' has invalid '{1}' value", GetGameObject()->Name(), "pizzaHot");
        WinAnimationFinished().Raise();
        co_return;
    }
    // Adds FADE_SPEED times the frame time: from alpha 0 at 0.5 per second the fade takes about
    // two seconds, whatever the frame rate. The clamp makes alpha land on exactly 1, which ends
    // the loop. The reference is tested again on each pass because the image may be gone after a
    // frame's wait.
    while (pizzaHot && pizzaHot->color.a < 1.0f) {
        pizzaHot->color.a =
            std::min(1.0f, pizzaHot->color.a + engine::Time::DeltaTime() * FADE_SPEED);
        co_await engine::NextFrame();
    }
    // Also reached when the picture disappears during the fade, so the win is still announced.
    WinAnimationFinished().Raise();
}

}  // namespace game
