#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Transform.h"

namespace library {

// Small helpers the timers share: raising a callback list and resetting a transform.
class TimersHelper {
public:
    // Raises the list; an empty list does nothing.
    static void SendEvent(const engine::Event<>& action) {
        if (!action.Empty()) action.Raise();
    }
    template <class T>
    static void SendEvent(const engine::Event<T>& action, T p1) {
        if (!action.Empty()) action.Raise(p1);
    }

    // Zero local position, no local rotation, unit local scale.
    static void ResetLocal(engine::Transform* transform);
    // Zero world position, no world rotation, unit local scale.
    static void ResetGlobal(engine::Transform* transform);
};

}  // namespace library
