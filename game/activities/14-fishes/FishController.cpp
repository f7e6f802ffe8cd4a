/*
 * Moves a fish along its row until it is chosen. Start runs the Movement routine, which takes
 * targets from DrawTargetX; Choose ends it and raises FishChosen. Mind two similar names:
 * _completed means the swimming is over, completed_ is the event that Complete raises.
 */
#include "FishController.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/Transform.h"
#include "library/utility/RandomGenerator.h"

namespace game {

void FishController::Start() {
    _completed = false;
    StartRoutine(Movement());
}

void FishController::Complete() { completed_.Raise(); }

void FishController::Choose() {
    if (!_canChoose) return;
    _completed = true;
    // The routine is stopped before the event, so a listener can move the fish without Movement
    // setting its position again.
    StopAllRoutines();
    FishChosen.Raise(this);
}

float FishController::DrawTargetX() {
    const auto draw = [] {
        return static_cast<float>(library::RandomGenerator::Shared().NextDouble() * 2.0 - 1.0) *
               X_MAX;
    };
    const float x = CachedTransform()->LocalPosition().x;
    float target = draw();
    if (std::abs(target - x) < MIN_LEG) target = draw();
    return target;
}

engine::Routine FishController::Movement() {
    while (!_completed) {
        engine::Transform* transform = CachedTransform();
        const glm::vec3 start = transform->LocalPosition();
        const glm::vec3 target{DrawTargetX(), start.y, 0.0f};
        transform->SetLocalScale(start.x < target.x ? glm::vec3{1, 1, 1} : glm::vec3{-1, 1, 1});
        const float distance = glm::distance(start, target);
        // A second draw as close as the first leaves nothing to swim.
        float t = distance > 0.0f ? 0.0f : 1.0f;
        while (t < 1.0f) {
            co_await engine::NextFixedStep();
            transform->SetLocalPosition(glm::mix(start, target, t));
            // Progress is a share of the leg: at speed 2 a leg of 200 units adds 0.01 per physics
            // step and takes 100 steps.
            t += speed / distance;
        }
        co_await engine::Seconds(PAUSE);
    }
}

}  // namespace game
