#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/InteractableController.h"

namespace engine {
class Transform;
}

namespace library {
class SoundEffect;
}

namespace game {

class AnimationPlayer;
class BasketController;
class CkickenController;
class EggController;
class EggPointController;
class FloorController;

// Activity 13: the chickens lay one egg at a time, each from a chicken chosen at random, and
// the child drags the basket under it. A caught egg goes into the next free slot and counts
// one; an egg that reaches the floor breaks and counts nothing. The next egg comes as soon as
// the last one was caught or broke.
class EggsInteractableController : public InteractableController {
public:
    // Seconds before the first egg on an activity's first play, while the hand shows the way,
    // and on later plays.
    static constexpr int FirstPlayStartDelay = 4;
    static constexpr int StartDelay = 2;

    engine::Ref<game::BasketController> basketController;
    engine::Ref<game::FloorController> floorController;
    std::vector<engine::Ref<CkickenController>> chickens;
    // Played when an egg is caught and when one breaks; optional.
    engine::Ref<library::SoundEffect> eggCatch;
    engine::Ref<library::SoundEffect> eggCrack;
    // Where broken eggs lie; optional.
    engine::Ref<engine::Transform> brokenEggParent;
    engine::Ref<game::AnimationPlayer> AnimationPlayer;

    // Waits `delay` seconds of game time, then a chicken lays the first egg.
    engine::Routine DelayedStart(int delay);
    void OnBascketDragAction();
    void OnEggCollected(EggController* egg);
    void OnEggBroken(EggController* egg);

    // The slots still free, in the order they fill.
    const std::vector<engine::Ref<EggPointController>>& FreeSlots() const { return eggsPoints; }
    int CurrentStartDelay() const { return _startDelay; }

protected:
    void Awake() override;
    void OnStartGame() override;
    void OnStopGame() override;

private:
    // A chicken chosen at random lays the next egg.
    void LayNextEgg();

    engine::RoutineHandle DelayedStartRoutine;
    std::vector<engine::Ref<EggPointController>> eggsPoints;
    int _startDelay = 3;
    // Whether an earlier play of this activity has shown its tutorial.
    bool tutorialShowedBefore = false;
};

}  // namespace game
