/*
 * Moves components through Awake, OnEnable, Start, OnDisable and OnDestroy, with the flags
 * awoken_, enabledCalled_, startQueued_ and destroyed_ recording how far each has come. Refresh
 * walks a subtree downwards to wake and enable, Deactivate undoes the enabling, and the destroy
 * functions deactivate first, then call OnDestroy and hand the memory to the engine. Handlers may
 * call back into this code, so flags are generally set before the handler they belong to, and
 * conditions are tested again afterwards.
 */
#include "scene/Lifecycle.h"

#include "core/EngineInternal.h"
#include "engine/core/Check.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
template <class F>
void Guarded(Component* component, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& error) {
        Log::Error("{0} of '{1}' failed: {2}", what,
                   component->GetGameObject() ? component->GetGameObject()->Name() : "?",
                   error.what());
    } catch (...) {
        Log::Error("{0} of '{1}' failed with an unknown exception", what,
                   component->GetGameObject() ? component->GetGameObject()->Name() : "?");
    }
}
}  // namespace

void Lifecycle::Call(Component* component, void (Component::*handler)(), const char* what) {
    Guarded(component, what, [&] { (component->*handler)(); });
}

void Lifecycle::CallStart(Component* component) {
    Guarded(component, "Start", [&] { component->Start(); });
}

void Lifecycle::CallUpdate(Component* component, int which) {
    switch (which) {
        case 0: Guarded(component, "FixedUpdate", [&] { component->FixedUpdate(); }); break;
        case 1: Guarded(component, "Update", [&] { component->Update(); }); break;
        default: Guarded(component, "LateUpdate", [&] { component->LateUpdate(); }); break;
    }
}

void Lifecycle::CallFocus(Component* component, bool focused) {
    Guarded(component, "OnApplicationFocus", [&] { component->OnApplicationFocus(focused); });
}

void Lifecycle::EnableComponent(Component* component) {
    if (component->destroyed_ || component->enabledCalled_) return;
    GameObject* object = component->gameObject_;
    if (!object || !object->ActiveInHierarchy() || !component->awoken_) return;
    if (!component->IsEnabled()) return;
    // Set before OnEnable, so a nested Refresh from within the handler cannot call it twice.
    // Registering first as well lets a handler that disables its own component find the
    // registration and remove it.
    component->enabledCalled_ = true;
    Engine* engine = Engine::Current();
    if (engine) EngineInternal::RegisterUpdates(*engine, component);
    Call(component, &Component::OnEnable, "OnEnable");
    // enabledCalled_ is read again because OnEnable may have switched the component off; Start is
    // then left to a later enable. startQueued_ keeps a component that is toggled before its Start
    // from being queued twice.
    if (engine && !component->started_ && !component->startQueued_ && component->enabledCalled_) {
        component->startQueued_ = true;
        EngineInternal::QueueStart(*engine, component);
    }
}

void Lifecycle::Refresh(GameObject* object) {
    if (!object || object->destroyed_ || !object->ActiveInHierarchy()) return;
    Engine* engine = Engine::Current();
    // While a prefab is being built the object is only noted, and none of its handlers run from
    // here.
    if (engine && engine->InCreation()) {
        EngineInternal::NoteCreated(*engine, object);
        return;
    }
    // Handlers may add components or children: walk by index and re-check.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* component = object->components_[i].get();
        if (component->destroyed_) continue;
        // An earlier handler may have switched the object off; its remaining components and its
        // children then wait for the next activation.
        if (!object->ActiveInHierarchy()) return;
        if (!component->awoken_) {
            // Set before the call: an Awake that adds a component re-enters Refresh for this
            // object and must not be woken again.
            component->awoken_ = true;
            Call(component, &Component::Awake, "Awake");
        }
        EnableComponent(component);
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* child = object->children_[i].get();
        if (child->activeSelf_) Refresh(child);
    }
}

void Lifecycle::DisableComponent(Component* component, bool stopRoutines) {
    // Comes before the early return, because a behaviour that was switched off by itself may still
    // have routines running.
    if (stopRoutines) component->StopAllRoutines();
    if (!component->enabledCalled_) return;
    // Cleared before OnDisable, so a nested disable does not call the handler again.
    component->enabledCalled_ = false;
    if (Engine* engine = Engine::Current()) EngineInternal::UnregisterUpdates(*engine, component);
    Call(component, &Component::OnDisable, "OnDisable");
}

void Lifecycle::Deactivate(GameObject* object) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
        DisableComponent(object->components_[i].get(), true);
    }
    // Every child, not only those still active: a handler above may have switched a child off
    // already, and its enabled components must still leave the update list.
    for (size_t i = 0; i < object->children_.size(); ++i) Deactivate(object->children_[i].get());
}

void Lifecycle::DestroySubtreeHandlers(GameObject* object) {
    if (object->destroyed_) return;
    // Runs before the marking, so OnDisable still sees live objects.
    Deactivate(object);
    // Mark the whole subtree first so handlers see a consistent picture.
    MarkDestroyed(object);
    std::vector<GameObject*> order;
    order.push_back(object);
    // The list grows while it is walked, which puts parents ahead of their children.
    for (size_t i = 0; i < order.size(); ++i) {
        for (auto& child : order[i]->children_) order.push_back(child.get());
    }
    for (GameObject* current : order) {
        for (auto& component : current->components_) {
            // Until the marking above, the object still counted as active, so one component's
            // OnDisable could start a routine on another already switched off. This stops it.
            component->StopAllRoutines();
            // OnDestroy pairs with Awake: a component that was never woken gets neither.
            if (component->awoken_) Call(component.get(), &Component::OnDestroy, "OnDestroy");
        }
    }
    // A pass of its own, so that no component of the subtree is invalidated here while OnDestroy
    // handlers are still to run.
    for (GameObject* current : order) {
        for (auto& component : current->components_) {
            component->destroyed_ = true;
            component->Invalidate();
        }
        current->Invalidate();
    }
}

void Lifecycle::MarkDestroyed(GameObject* object) {
    object->destroyed_ = true;
    for (auto& child : object->children_) MarkDestroyed(child.get());
}

void Lifecycle::DestroyObjectNow(GameObject* object) {
    if (!object || object->destroyed_) return;
    DestroySubtreeHandlers(object);
    // Taken out after the handlers, which can thus still reach the parent and scene. TakeOwnership
    // needs parent_, so that is cleared afterwards.
    std::unique_ptr<GameObject> owned = object->TakeOwnership();
    object->parent_ = nullptr;
    if (!owned) return;
    // Without an engine, `owned` frees the object at the end of this function.
    if (Engine* engine = Engine::Current()) EngineInternal::Bury(*engine, std::move(owned));
}

void Lifecycle::DestroyComponentNow(Component* component) {
    if (!component || component->destroyed_) return;
    // The object's transform_ points at this component and would be left dangling.
    CHECK_OR_RETURN_VOID(!dynamic_cast<Transform*>(component),
                         "A transform cannot be destroyed; destroy its object instead");
    GameObject* object = component->gameObject_;
    DisableComponent(component, true);
    if (component->awoken_) Call(component, &Component::OnDestroy, "OnDestroy");
    component->destroyed_ = true;
    component->Invalidate();
    auto& list = object->components_;
    // Searched for after the handlers, since they may have added components and moved the list's
    // storage.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            if (Engine* engine = Engine::Current()) EngineInternal::Bury(*engine, std::move(owned));
            return;
        }
    }
}

}  // namespace engine
