#include "RocketController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace game {
namespace {
// The flight ends once t, growing by the frame time from 0, is no longer below this.
constexpr float kFlightEnd = 1.01f;
// Where the flight ends, in screen heights: well above the top edge.
constexpr float kFlightHeight = 1.5f;
}  // namespace

void RocketController::InjectPartToRocket(int partId) {
    if (rocketPartInstalled) rocketPartInstalled->Play();
    ++_currentCountOfParts;
    PartInjected.Raise(partId, BaseId);
    // Exactly once, at the part that completes the rocket.
    if (_currentCountOfParts == countToWin) completed_.Raise();
}

void RocketController::Move(std::function<void()> onFinished) {
    Moving.Raise();
    StartRoutine(Fly(std::move(onFinished)));
}

engine::Routine RocketController::Fly(std::function<void()> onFinished) {
    if (rocketLaunch) rocketLaunch->Play();
    float t = 0.0f;
    glm::vec3 start = CachedTransform()->Position();
    glm::vec3 end{start.x, kFlightHeight * static_cast<float>(engine::Screen::Height()), start.z};
    while (t < kFlightEnd) {
        CachedTransform()->SetPosition(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    if (onFinished) onFinished();
}

}  // namespace game
