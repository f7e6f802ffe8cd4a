#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace game {

// The logic of one apple: a tap starts its animation, the animation's end counts.
class AppleController : public engine::MonoBehaviour, public IInteractable {
public:
    // Raised when a tap is accepted.
    engine::Event<> NeedPlayAnimation;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override;
    // Bound to the tap on the apple; taps during the animation are ignored.
    void Clicked();
    bool IsClicked() const { return _isClicked; }

private:
    engine::Event<> completed_;
    bool _isClicked = false;
};

}  // namespace game
