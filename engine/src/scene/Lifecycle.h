#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Runs creation, enable, disable and destruction handlers, keeping each
// component's flags and the engine's update list in step.
class Lifecycle {
public:
    // Calls a handler; an exception is logged and swallowed so the frame goes on.
    static void Call(Component* component, void (Component::*handler)(), const char* what);
    static void CallStart(Component* component);
    static void CallUpdate(Component* component, int which);  // 0 fixed, 1 update, 2 late
    static void CallFocus(Component* component, bool focused);

    // Brings every component of the subtree that is now active in the hierarchy
    // up to date: Awake once, OnEnable when enabled, Start queued.
    static void Refresh(GameObject* object);
    static void EnableComponent(Component* component);
    // OnDisable for every enabled component of the subtree; their routines stop.
    static void Deactivate(GameObject* object);
    static void DisableComponent(Component* component, bool stopRoutines);

    static void DestroyObjectNow(GameObject* object);
    static void DestroyComponentNow(Component* component);
    // Used by the scene manager to tear down a scene's roots.
    static void DestroySubtreeHandlers(GameObject* object);
    static void MarkDestroyed(GameObject* object);
};

}  // namespace engine
