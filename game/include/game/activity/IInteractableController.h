#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/activity/IInteractable.h"

namespace game {

// Knows an activity's interactables, starts and stops the activity and plays its win animation.
class IInteractableController {
public:
    virtual ~IInteractableController() = default;
    virtual engine::Event<>& WinAnimationFinished() = 0;
    virtual std::vector<IInteractable*>& GetInteractables() = 0;
    virtual void StartGame() = 0;
    // Raises WinAnimationFinished when the animation is over (possibly at once).
    virtual void PlayFinishAnimation() = 0;
    virtual void StopGame() = 0;
};

}  // namespace game
