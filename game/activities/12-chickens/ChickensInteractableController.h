#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/activity/RaycastInteractableController.h"

namespace engine {
class RectTransform;
}

namespace game {

class AnimationPlayer;
class CageController;
class ChickenController;

// Activity 12: the child drags the chickens into the cage. A chicken let go over the cage
// jumps to a free place inside it, chosen at random, and counts one; one let go anywhere else,
// or when no place is left, glides back to where it stood.
class ChickensInteractableController : public RaycastInteractableController {
public:
    // The free places inside the cage; a place leaves the list when a chicken takes it.
    std::vector<engine::Ref<engine::RectTransform>> chickenPoints;
    engine::Ref<game::AnimationPlayer> AnimationPlayer;

    // The chickens not in the cage yet.
    const std::vector<engine::Ref<ChickenController>>& Chickens() const {
        return chickenControllers;
    }

    void OnDragChickenStarted();
    void OnDragChickenFinished(ChickenController* chicken);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The front-most cage under the chicken; nullptr when there is none.
    CageController* CageUnder(ChickenController& chicken);

    std::vector<engine::Ref<ChickenController>> chickenControllers;
    // Every chicken this controller listens to, caged ones too.
    std::vector<engine::Ref<ChickenController>> subscribedChickens;
};

}  // namespace game
