/*
 * Builds the tree of game objects and keeps its ownership: a parent owns its children, a scene
 * owns its roots, and an object owns its components. New objects go through Place, which hangs
 * them under a parent or in a scene. Changes of activity and added components are passed to
 * Lifecycle, which runs the handlers. Destruction is normally queued with the engine and ends in
 * TakeOwnership, which lifts the object out of its owner's list.
 */
#include "engine/scene/GameObject.h"

#include "core/EngineInternal.h"
#include "engine/core/Check.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "scene/Lifecycle.h"

namespace engine {

GameObject::GameObject(std::string name, bool rect) {
    SetName(std::move(name));
    std::unique_ptr<Transform> transform;
    if (rect) transform = std::make_unique<RectTransform>();
    else transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->awoken_ = true;  // a transform has no handlers of its own
    // A borrowed pointer to the first entry of components_, which owns the transform.
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first: their transforms may still look at this object's transform.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    // A parent whose object is missing or destroyed counts as no parent, and the new object
    // becomes a scene root.
    if (parent && parent->GetGameObject() && !parent->GetGameObject()->destroyed_) {
        GameObject* owner = parent->GetGameObject();
        raw->parent_ = owner;
        raw->scene_ = owner->scene_;
        owner->children_.push_back(std::move(object));
        return raw;
    }
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->Scenes().SceneForNewObjects() : nullptr;
    CHECK_OR_RETURN(scene, nullptr, "GameObject '{0}' created with no engine or scene",
                    raw->Name());
    scene->AddRoot(std::move(object), scene->roots_.size());
    return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Place(std::unique_ptr<GameObject>(new GameObject(std::move(name), false)), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return Place(std::unique_ptr<GameObject>(new GameObject(std::move(name), true)), parent);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // A destroyed object still takes ownership of the component, but no handler runs for it.
    if (destroyed_) return;
    Lifecycle::Refresh(this);
    (void)raw;
}

std::unique_ptr<GameObject> GameObject::TakeOwnership() {
    if (!parent_) return scene_ ? scene_->TakeRoot(this) : nullptr;
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Moved out before the erase, which would otherwise delete the object. parent_ is left
            // set, for the caller to clear.
            std::unique_ptr<GameObject> owned = std::move(*it);
            siblings.erase(it);
            return owned;
        }
    }
    return nullptr;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!object->activeSelf_) return false;
    }
    // Checking this object alone is enough, as MarkDestroyed marks a whole subtree.
    return !destroyed_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    // The flag changes before Lifecycle runs, since Refresh returns early unless the object is
    // active. Under an inactive parent nothing more happens: a later Refresh of the parent reads
    // the flag and brings this object up to date.
    activeSelf_ = active;
    if (!parentActive) return;
    if (active) Lifecycle::Refresh(this);
    else Lifecycle::Deactivate(this);
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    // With an engine the object lives on until the queue is handled; without one it goes at once.
    if (Engine* engine = Engine::Current()) EngineInternal::QueueDestroy(*engine, object);
    else Lifecycle::DestroyObjectNow(object);
}

void GameObject::Destroy(Component* component) {
    if (!component) return;
    if (Engine* engine = Engine::Current()) EngineInternal::QueueDestroy(*engine, component);
    else Lifecycle::DestroyComponentNow(component);
}

void GameObject::DestroyImmediate(GameObject* object) { Lifecycle::DestroyObjectNow(object); }

void GameObject::DestroyImmediate(Component* component) {
    Lifecycle::DestroyComponentNow(component);
}

namespace {
// Depth first, a parent before its children. An inactive object hides its whole subtree, even a
// child that has the name.
GameObject* FindActiveByName(GameObject* object, const std::string& name) {
    if (!object->ActiveSelf() || object->IsDestroyed()) return nullptr;
    if (object->Name() == name) return object;
    for (const auto& child : object->Children()) {
        if (GameObject* found = FindActiveByName(child.get(), name)) return found;
    }
    return nullptr;
}
}  // namespace

// Scenes are searched in index order and the first match wins, so duplicates further on are not
// reported.
GameObject* GameObject::Find(const std::string& name) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    SceneManager& scenes = engine->Scenes();
    for (size_t i = 0; i < scenes.SceneCount(); ++i) {
        for (GameObject* root : scenes.GetSceneAt(i)->RootObjects()) {
            if (GameObject* found = FindActiveByName(root, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
