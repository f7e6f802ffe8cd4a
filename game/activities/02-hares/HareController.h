#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace game {

// The logic of one hiding hare: it is asked to peek out now and then, and a tap finds it
// once and for good.
class HareController : public engine::MonoBehaviour, public IInteractable {
public:
    // The hare should peek out of its hiding place.
    engine::Event<> ShowSelfNeeded;
    // Raised once, by the tap that finds the hare.
    engine::Event<HareController*> Found;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override;
    // Bound to the tap on the hare; a found hare ignores further taps.
    void OnClick();
    void ShowSelf();
    bool IsClicked() const { return isClicked; }

private:
    engine::Event<> completed_;
    bool isClicked = false;
};

}  // namespace game
