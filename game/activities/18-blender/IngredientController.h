#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/activity/IInteractable.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Sprite;
}

namespace game {

// A half fruit that flies into the blender: it shows the fruit it is given, flies to the
// blender's opening, counts one there and is gone.
class IngredientController : public library::OptimizedBehaviour, public IInteractable {
public:
    // How much of the flight a second covers: a flight takes about a quarter of a second.
    float speed = 4.0f;
    // Raised with the fruit's id and the half fruit's picture.
    engine::Event<int, std::shared_ptr<engine::Sprite>> Initialized;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // Counts the half fruit and removes it from the scene.
    void Complete() override;

    void Init(int id, std::shared_ptr<engine::Sprite> sprite);
    // Flies from where it is to the world `position`; `onFinished` (may be empty) on arrival.
    void MoveToPosition(glm::vec3 position, std::function<void()> onFinished);

private:
    engine::Routine Move(glm::vec3 position, std::function<void()> onFinished);

    engine::Event<> completed_;
};

}  // namespace game
