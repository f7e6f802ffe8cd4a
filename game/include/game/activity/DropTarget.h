#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace game {

// An interactable that only marks where something let go is taken in (the pizza, the coop,
// the cat): the hit test finds it, and it never completes or counts anything by itself.
class DropTarget : public engine::MonoBehaviour, public IInteractable {
public:
    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override {}

private:
    engine::Event<> completed_;
};

}  // namespace game
