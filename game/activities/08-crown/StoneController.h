#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace game {

// One socket of the crown. It takes only the gem of its own kind; once that gem is set the
// socket counts one.
class StoneController : public engine::MonoBehaviour, public IInteractable {
public:
    // The kind of gem the socket takes, 1 to 8.
    int id = 0;
    // Raised with the kind of the gem set in the socket.
    engine::Event<int> StoneChanged;

    int Id() const { return id; }

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override { completed_.Raise(); }

    void ChangeStone(int stoneId) { StoneChanged.Raise(stoneId); }

private:
    engine::Event<> completed_;
};

}  // namespace game
