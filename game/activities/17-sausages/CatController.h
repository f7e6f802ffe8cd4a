#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace game {

// Marks the cat as the place a sausage is fed to. The cat itself completes nothing: each
// eaten sausage counts.
class CatController : public engine::MonoBehaviour, public IInteractable {
public:
    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override {}

private:
    engine::Event<> completed_;
};

}  // namespace game
