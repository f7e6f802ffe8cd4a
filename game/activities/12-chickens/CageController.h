#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace game {

// The chickens' cage: it only marks where a dropped chicken is taken in, and never counts
// by itself.
class CageController : public engine::MonoBehaviour, public IInteractable {
public:
    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override {}

private:
    engine::Event<> completed_;
};

}  // namespace game
