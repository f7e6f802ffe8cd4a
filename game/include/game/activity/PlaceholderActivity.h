#pragma once

#include "engine/scene/Scene.h"
#include "game/activity/IInteractable.h"
#include "game/activity/InteractableController.h"

namespace game {

// An activity whose own scene is not built yet: it counts to its number by
// itself half a second after it starts and wins, so the whole activity flow
// (counter, win window, next, restart, back) works for it.
class PlaceholderActivity : public InteractableController, public IInteractable {
public:
    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override { completed_.Raise(); }

    static void BuildScene(int number);

protected:
    void OnStartGame() override;

private:
    engine::Routine CountToTarget(int target);
    engine::Event<> completed_;
};

}  // namespace game
