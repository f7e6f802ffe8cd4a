#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/activity/IInteractableController.h"

namespace game {

// The common interaction controller: activities derive from it and override the hooks.
class InteractableController : public engine::MonoBehaviour, public IInteractableController {
public:
    // The objects that carry the activity's interactables, set per scene.
    std::vector<engine::Ref<engine::GameObject>> interactablesObjects;

    engine::Event<>& WinAnimationFinished() override { return winAnimationFinished_; }
    // Appends the interactables of the listed objects and returns the live list;
    // read it once per run.
    std::vector<IInteractable*>& GetInteractables() override;
    void StartGame() override;
    void StopGame() override;
    void PlayFinishAnimation() override;

protected:
    // Hooks for activities.
    virtual void OnStartGame() {}
    virtual void OnStopGame() {}
    // Music back to full volume, then WinAnimationFinished at once.
    virtual void OnPlayFinishAnimation();

    std::vector<IInteractable*> interactables;

private:
    engine::Event<> winAnimationFinished_;
};

}  // namespace game
