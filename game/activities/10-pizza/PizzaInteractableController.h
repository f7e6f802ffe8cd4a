#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/RaycastInteractableController.h"
#include "game/inventory/PizzAaInventory.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace library {
class SoundEffect;
}

namespace game {

class IItem;
class PizzaIngredientController;

// Activity 10: toppings are dragged out of the strip onto a raw pizza. A topping let go on a
// free spot of the pizza is put on there and counts one; one let go beside the pizza or on a
// topping already there goes back to the strip. At the win the baked pizza fades in.
class PizzaInteractableController : public RaycastInteractableController {
public:
    // Alpha the baked pizza gains per second while it fades in.
    static constexpr float FADE_SPEED = 0.5f;

    // The baked pizza, faded in over the raw one at the win.
    engine::Ref<engine::Image> pizzaHot;
    // Optional: played when a topping is picked up and when one is put on.
    engine::Ref<library::SoundEffect> grab;
    engine::Ref<library::SoundEffect> ingredientPlace;
    // A release inside it is a release on the pizza.
    engine::Ref<engine::Collider2D> PizzaCollider;

    PizzAaInventory& Inventory() { return *inventoryController; }
    // The toppings of the scene, one per kind, in the scene's order.
    const std::vector<engine::Ref<PizzaIngredientController>>& Ingredients() const {
        return pizzaIngredientControllers;
    }

    void OnItemSelected(IItem* item);
    void OnItemCompleted(IItem* item, glm::vec3 position);

protected:
    void OnStartGame() override;
    void OnStopGame() override;
    void OnPlayFinishAnimation() override;
    void OnDestroy() override;

private:
    // How a release on the pizza's collider turns out.
    enum class Spot { Nothing, Covered, Free };
    Spot SpotAt(const glm::vec3& position);
    PizzaIngredientController* IngredientOfKind(int kind);
    void StopListening();
    engine::Routine Fading();

    std::unique_ptr<PizzAaInventory> inventoryController = std::make_unique<PizzAaInventory>();
    std::vector<engine::Ref<PizzaIngredientController>> pizzaIngredientControllers;
    engine::Ref<engine::Image> _pizzaImage;
    bool listening_ = false;
};

}  // namespace game
