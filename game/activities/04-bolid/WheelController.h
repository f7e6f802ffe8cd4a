#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/activity/IInteractable.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/OptimizedBehaviour.h"

namespace game {

// One wheel of the racing car. It starts old and is replaced once by a new wheel from the
// strip, which counts one.
class WheelController : public library::OptimizedBehaviour, public IInteractable {
public:
    // The wheel's number.
    int id = 0;
    // Optional: played when the wheel is replaced.
    engine::Ref<library::SoundEffect> tireInstall;
    // Raised when the old wheel comes off, then with the wheel's id when the new one is on.
    engine::Event<> OldWheelRemoved;
    engine::Event<int> NewWheelSetted;

    int BaseId() const { return id; }
    bool IsWeelChanged() const { return isWeelChanged; }

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override { completed_.Raise(); }

    // Puts the new wheel on; a wheel already replaced stays as it is.
    void OnClicked();

private:
    engine::Event<> completed_;
    bool isWeelChanged = false;
};

}  // namespace game
