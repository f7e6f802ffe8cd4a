#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Image;
}

namespace game {

class PizzaIngredientController;

// Shows a topping's pieces on the pizza. They are fully transparent until the topping is put
// on, so a topping not placed yet covers no spot.
class PizzaIngredientViewer : public library::OptimizedBehaviour {
public:
    // The topping's pieces, laid out around the object's centre.
    std::vector<engine::Ref<engine::Image>> ingredientImages;

    // Shows the pieces around the release point and counts the topping.
    void OnIngredientChanged(int id, glm::vec3 position);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<PizzaIngredientController> pizzaIngredientController;
};

}  // namespace game
