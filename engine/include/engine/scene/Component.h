#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a scene object. The lifecycle handlers run in this order:
// Awake (when the object is first active), OnEnable, Start (before the first
// Update), then Update/FixedUpdate/LateUpdate each frame, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Only behaviours can be switched off; other components are always enabled.
    virtual bool IsEnabled() const { return true; }
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines owned by this component; they end when its object is deactivated
    // or destroyed. Starting on an inactive object logs a warning and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    long updateSlot_ = -1;  // position in the engine's update list while enabled
};

// A component that can be switched off (enabled = false): then it gets no
// updates and OnDisable runs; switching it on again runs OnEnable.
class Behaviour : public Component {
public:
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled);

private:
    bool enabled_ = true;
};

// The base of game scripts.
class MonoBehaviour : public Behaviour {};

}  // namespace engine

// The component look-up templates are defined with GameObject.
#include "engine/scene/GameObject.h"
