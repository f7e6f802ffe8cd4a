/*
 * Hides a topping's pieces by colour at the start, then shows them where the topping was let go.
 * The controller on the same object raises IngredientChanged with that position, and the handler
 * answers by calling the controller's Complete. Raising the event is therefore what leads to the
 * topping being counted.
 */
#include "PizzaIngredientViewer.h"

#include <algorithm>

#include "PizzaIngredientController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void PizzaIngredientViewer::Awake() {
    // Drops unset references: with {a, null, b}, remove_if moves b forward and erase cuts the
    // tail, leaving {a, b}.
    ingredientImages.erase(std::remove_if(ingredientImages.begin(), ingredientImages.end(),
                                          [](const auto& image) { return !image; }),
                           ingredientImages.end());
    pizzaIngredientController = GetComponent<PizzaIngredientController>();
    if (!pizzaIngredientController) {
        engine::Log::Warning("PizzaIngredientViewer: topping '{0}' has no ingredient controller",
                             GetGameObject()->Name());
        return;
    }
    pizzaIngredientController->IngredientChanged.Subscribe(
        this, &PizzaIngredientViewer::OnIngredientChanged);
}

void PizzaIngredientViewer::Start() {
    for (const auto& image : ingredientImages) {
        // Zero alpha also makes PizzaInteractableController::SpotAt treat these pieces as not
        // covering anything.
        if (image) image->color = glm::vec4(0.0f);
    }
}

void PizzaIngredientViewer::OnDestroy() {
    if (pizzaIngredientController) {
        pizzaIngredientController->IngredientChanged.Unsubscribe(
            this, &PizzaIngredientViewer::OnIngredientChanged);
    }
}

void PizzaIngredientViewer::OnIngredientChanged(int, glm::vec3 position) {
    for (const auto& image : ingredientImages) {
        if (image) image->color = glm::vec4(1.0f);
    }
    GetGameObject()->SetActive(true);
    CachedTransform()->SetPosition(position);
    if (pizzaIngredientController) pizzaIngredientController->Complete();
}

}  // namespace game
