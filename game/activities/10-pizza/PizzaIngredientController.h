#pragma once

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace game {

// One kind of topping on the pizza. It counts one when its pieces have been put on.
class PizzaIngredientController : public engine::MonoBehaviour, public IInteractable {
public:
    // The topping's kind, 1 to 12: the base id of its item in the strip.
    int id = 0;
    // Raised with the kind and the screen position the topping was let go at.
    engine::Event<int, glm::vec3> IngredientChanged;

    int Id() const { return id; }
    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override { completed_.Raise(); }

    void ChangeIngredient(int kind, glm::vec3 position) { IngredientChanged.Raise(kind, position); }

private:
    engine::Event<> completed_;
};

}  // namespace game
