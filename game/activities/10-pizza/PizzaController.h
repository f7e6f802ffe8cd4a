#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace game {

// The raw pizza itself: an interactable only so that a topping let go over it finds it. It
// never completes anything.
class PizzaController : public engine::MonoBehaviour, public IInteractable {
public:
    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override {}

private:
    engine::Event<> completed_;
};

}  // namespace game
