#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "library/timers/FrameTimer.h"

namespace library {

// The pool of FrameTimer objects under one parent object, "_Timers". A run borrows the
// first inactive one; the pool grows only to the most timers that ran at once. When the
// parent object is gone (its scene was unloaded) the next request makes a new one.
class TimersFactory {
public:
    static constexpr std::string_view PARENT_NAME = "_Timers";

    static TimersFactory& Instance();

    // A free FrameTimer, reused or made; nullptr only when no parent object can be had.
    FrameTimer* FreeFrameTimer();
    // One more FrameTimer in the pool, inactive.
    FrameTimer* CreateFrameTimer();
    // Finds or makes the parent object and collects the FrameTimers active below it.
    void Init();

private:
    TimersFactory();

    engine::Ref<engine::Transform> timersParent_;
    std::vector<engine::Ref<FrameTimer>> frameTimers_;
};

}  // namespace library
