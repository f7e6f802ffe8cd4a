#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/OptimizedBehaviour.h"

namespace game {

// The whole train, locomotive and wagons: at the win it drives off to the left.
class Train : public library::OptimizedBehaviour {
public:
    static constexpr double PRELUNCH_DELAY = 1.5;  // before the drive

    // Seconds the train drives.
    float movingTime = 5.0f;
    // World units to the left per frame.
    float speed = 5.0f;
    // Stopped when the drive ends (optional).
    engine::Ref<library::SoundEffect> trainLeave;

    // Stops a drive in progress and starts a new one; `onFinish` (may be empty) at its end.
    void Move(std::function<void()> onFinish);

private:
    engine::Routine Moving(std::function<void()> onFinish);

    engine::RoutineHandle drive_;
};

}  // namespace game
