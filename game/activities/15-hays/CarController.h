#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/IInteractable.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Transform;
}

namespace game::hays {

class HayController;

// The car the hay is loaded on. It is an interactable only so that a drop can find it; at
// the win its engine shakes it and it drives away.
class CarController : public library::OptimizedBehaviour, public IInteractable {
public:
    // The places of the load, filled in this order.
    std::vector<engine::Ref<engine::Transform>> points;
    // Seconds the car drives away.
    float movingTime = 5.0f;
    // Distance along its own upward axis a frame while it drives, in its parent's units.
    float speed = 5.0f;
    // Where the shaking car stays around, in its parent's units.
    static constexpr glm::vec2 TremblingCentre{-50.0f, 0.0f};
    static constexpr glm::vec2 TremblingReach{5.0f, 5.0f};

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override {}

    // Puts the stack on the first free place, where it stays; false (logged) when every place
    // is taken or there is no stack.
    bool Place(HayController* hay);
    // The first place without a stack; nullptr when the load is full.
    engine::Transform* FreePoint() const;
    // The engine starts: the car shakes until it drives away.
    void Tremble();
    // Stops the shaking and drives away; `onFinish` (may be empty) when the drive is over.
    void Move(std::function<void()> onFinish);

private:
    engine::Routine Trembling();
    engine::Routine Moving(std::function<void()> onFinish);

    bool _completed = false;
    engine::Event<> completed_;
};

}  // namespace game::hays
