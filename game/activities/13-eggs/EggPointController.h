#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace game {

// One place for a caught egg. The slots are the activity's interactables: each is completed
// once, when an egg is put into it, and that counts one.
class EggPointController : public engine::MonoBehaviour, public IInteractable {
public:
    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override { completed_.Raise(); }

private:
    engine::Event<> completed_;
};

}  // namespace game
