#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace engine {
class Sprite;
}

namespace game {

// One empty wagon place of the train: it is given a wagon and counts one when its view
// shows it.
class VagonController : public engine::MonoBehaviour, public IInteractable {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // Raised with the wagon's kind and its train picture.
    engine::Event<int, SpritePtr> VagonSetted;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override { completed_.Raise(); }

    void SetVagon(int id, SpritePtr sprite) { VagonSetted.Raise(id, std::move(sprite)); }

private:
    engine::Event<> completed_;
};

}  // namespace game
