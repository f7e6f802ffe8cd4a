#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace framework {
class Storyboard;
}

namespace game {

class FishController;

// The boat that caught fish drop into: a fish let go over it falls into its hold, goes out of
// sight and counts.
class Boat : public engine::MonoBehaviour {
public:
    // How far below the hold's origin a dropped fish ends, in its local units.
    static constexpr float FALL_TO_Y = -50.0f;
    // Seconds a fish takes to drop.
    static constexpr double FALL_SECONDS = 0.2;

    // Where caught fish go; the boat's own transform when not set.
    engine::Ref<engine::Transform> fishesContainer;

    // The fish goes into the hold where it is and drops to its floor.
    void PutFish(FishController* fish);
    void MoveTheFish(FishController* fish);

protected:
    void Awake() override;

private:
    // The fish at the bottom of the hold: out of sight, and counted.
    static void Land(FishController* fish);

    engine::Ref<framework::Storyboard> _fishFallStoryboard;
    engine::Ref<FishController> _droppingFish;
};

}  // namespace game
