/*
 * Parents stacks of hay to the car's load places and animates the car with routines that advance
 * once a frame. A place is free while it has no child, so the scene hierarchy itself records the
 * load. Tremble starts a shaking loop that would otherwise run on; Move ends it and starts the
 * drive, which calls its callback last.
 */
#include "CarController.h"

#include "HayController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "library/utility/RandomGenerator.h"

namespace game::hays {
namespace {
// Uniform in [centre - reach, centre + reach].
float Around(float centre, float reach) {
    const double unit = library::RandomGenerator::Shared().NextDouble();
    // With centre -50 and reach 5, a unit of 0.25 gives -55 + 2.5 = -52.5.
    return centre - reach + static_cast<float>(unit * 2.0 * reach);
}
}  // namespace

engine::Transform* CarController::FreePoint() const {
    for (const auto& point : points) {
        if (point && point->ChildCount() == 0) return point.Get();
    }
    return nullptr;
}

bool CarController::Place(HayController* hay) {
    engine::Transform* point = FreePoint();
    if (!point || !hay) {
        engine::Log::Error("CarController: Place failed due to invalid data.");
        return false;
    }
    // Gaining a child is what marks the place as taken for FreePoint; HayController::Complete
    // later resets the stack's local pose.
    hay->GetTransform()->SetParent(point, true);
    return true;
}

void CarController::Tremble() {
    _completed = false;
    StartRoutine(Trembling());
}

engine::Routine CarController::Trembling() {
    while (!_completed) {
        CachedTransform()->SetLocalPosition({Around(TremblingCentre.x, TremblingReach.x),
                                             Around(TremblingCentre.y, TremblingReach.y), 0.0f});
        co_await engine::NextFrame();
    }
}

void CarController::Move(std::function<void()> onFinish) {
    // The shaking writes an absolute position each frame and would pull the car back, so it has to
    // end before the drive adds its steps.
    StopAllRoutines();
    StartRoutine(Moving(std::move(onFinish)));
}

engine::Routine CarController::Moving(std::function<void()> onFinish) {
    for (float driven = 0.0f; driven < movingTime; driven += engine::Time::DeltaTime()) {
        engine::Transform* transform = CachedTransform();
        const glm::vec3 up = transform->LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        transform->SetLocalPosition(transform->LocalPosition() + up * speed);
        co_await engine::NextFrame();
    }
    _completed = true;
    if (onFinish) onFinish();
}

}  // namespace game::hays
