#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "library/effects/Effect.h"

namespace library {

// Delayed calls, configuration checks and log shortcuts for any component.
class BehaviourExtensions {
public:
    // Calls `action` after `delay` seconds of game time, from a routine owned by
    // `component`: deactivating or destroying the component's object first
    // cancels the call. Returns the routine, or an empty handle when nothing started.
    static engine::RoutineHandle DelayedCall(engine::Component* component, float delay,
                                             std::function<void()> action);

    // Returns `condition`; when it is false, logs at `level` that the component's
    // `variableName` is invalid.
    static bool Check(const engine::Component* component, std::string_view variableName,
                      bool condition, engine::LogLevel level);

    // The engine's log has no context object, so `component` only names the line's source
    // in a debugger; the text is written as given.
    static void Log(std::string_view message, const engine::Component* component,
                    engine::LogLevel level);

    // An information line that stands out in a console that shows colours.
    static void ImportantInfo(const engine::Component* component, std::string_view message);

    // The T on the component's object, added when there is none; nullptr for no component.
    template <class T>
    static T* GetOrAddComponent(const engine::Component* component) {
        if (!component || !component->GetGameObject()) return nullptr;
        if (T* found = component->GetComponent<T>()) return found;
        return component->GetGameObject()->AddComponent<T>();
    }

    // Play or stop the effect when there is one; `component` is the caller, for symmetry with
    // the other calls.
    static void PlayEffect(const engine::Component* component, Effect* effect);
    static void StopEffect(const engine::Component* component, Effect* effect);
};

}  // namespace library
