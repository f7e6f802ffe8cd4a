#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a transform, components and children. A scene owns
// its root objects; every object owns its children and its components.
class GameObject : public Object {
public:
    // Creates an object under `parent`, or as a root of the scene being built
    // (or, outside a build, of the active scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a RectTransform, for user-interface objects.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
    // Deferred: the object goes at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // At once: handlers run now and references go empty now; the memory is
    // released at the end of the frame, so the caller's own frame stays valid.
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    // The first active object of that name in any loaded scene.
    static GameObject* Find(const std::string& name);

    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->destroyed_) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (component->destroyed_) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool IsDestroyed() const { return destroyed_; }

    // Children in sibling order.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;
    GameObject(std::string name, bool rect);

    static GameObject* Place(std::unique_ptr<GameObject> object, Transform* parent);
    void Attach(std::unique_ptr<Component> component);
    // Takes the object out of its parent's children or its scene's roots.
    std::unique_ptr<GameObject> TakeOwnership();

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    int layer_ = 0;
    std::string tag_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (!includeInactive && !child->activeSelf_) continue;
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) return found;
    auto own = GetComponents<T>();
    found.insert(found.end(), own.begin(), own.end());
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (!includeInactive && !child->activeSelf_) continue;
        auto below = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive)
                       : std::vector<T*>{};
}

}  // namespace engine
