#include "game/effects/SteamController.h"

#include "engine/scene/GameObject.h"
#include "library/utility/RandomGenerator.h"

namespace game {
namespace {
// Pauses are drawn in whole milliseconds so that both ends of the range can come up.
double RandomPause() {
    constexpr int kSteps = static_cast<int>(
        (SteamController::kLongestPause - SteamController::kShortestPause) * 1000.0 + 0.5);
    return SteamController::kShortestPause +
           library::RandomGenerator::Shared().Next(kSteps + 1) / 1000.0;
}
}  // namespace

void SteamController::Activate(std::function<void()> onShown) {
    callback.Clear();
    if (onShown) callback.Subscribe(std::move(onShown));
    StartRoutine(Activation());
}

engine::Routine SteamController::Activation() {
    for (const auto& puff : steamGOs) {
        if (puff) puff->SetActive(true);
        co_await engine::Seconds(RandomPause());
    }
    callback.Raise();
}

}  // namespace game
