#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/IInteractable.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/OptimizedBehaviour.h"

namespace game {

// One rocket to build: it takes its kind from its first part and counts one when its last
// part is in. At the win it takes off.
class RocketController : public library::OptimizedBehaviour, public IInteractable {
public:
    // Optional sounds.
    engine::Ref<library::SoundEffect> rocketLaunch;
    engine::Ref<library::SoundEffect> rocketPartInstalled;
    // Raised with the part number and the rocket's kind for every installed part.
    engine::Event<int, int> PartInjected;
    // Raised at take-off.
    engine::Event<> Moving;
    // The number of parts that completes the rocket.
    int countToWin = 3;
    // The rocket's kind; 0 until its first part is in.
    int BaseId = 0;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // A rocket completes by its parts, not by this call.
    void Complete() override {}

    void InjectPartToRocket(int partId);
    int PartsInstalled() const { return _currentCountOfParts; }
    // Flies up out of the screen in about a second; `onFinished` (may be empty) at the end.
    void Move(std::function<void()> onFinished);

private:
    engine::Routine Fly(std::function<void()> onFinished);

    engine::Event<> completed_;
    int _currentCountOfParts = 0;
};

}  // namespace game
