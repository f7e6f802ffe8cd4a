#pragma once

#include <optional>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace library {

// Removes its own scene object: `time` seconds after creation when `useTimeOut` is set, or when
// asked. An object that is inactive when its time comes goes as soon as it is active again.
class Autodestruction : public engine::MonoBehaviour {
public:
    bool useTimeOut = false;
    float time = 0.0f;  // seconds of game time; below 0 counts as 0

    // Destroys the object at the end of the current frame.
    void Destruction();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::optional<double> deadline_;  // game time of the timed destruction
    engine::RoutineHandle timeout_;
};

}  // namespace library
