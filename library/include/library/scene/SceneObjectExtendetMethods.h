#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "library/utility/TypeName.h"

namespace library {

// Copies of templates under a parent, and destruction that takes effect in the
// hierarchy at once.
class SceneObjectExtendetMethods {
public:
    // A copy of `prefab` moved under `parent` (with `worldPositionStays` for the move), then
    // given zero local position, identity local rotation, unit local scale and the parent's
    // layer. Without a parent the copy stays a root as built. nullptr when nothing was built.
    static engine::GameObject* AddChild(engine::GameObject* parent, const engine::Prefab& prefab,
                                        bool worldPositionStays);

    // The same, returning the copy's T; a copy without a T is logged and removed.
    template <class T>
    static T* AddChildByComponent(engine::GameObject* parent, const engine::Prefab& prefab,
                                  bool worldPositionStays) {
        engine::GameObject* copy = AddChild(parent, prefab, worldPositionStays);
        if (!copy) return nullptr;
        if (T* component = copy->GetComponent<T>()) return component;
        RemoveCopyWithout(copy, TypeName<T>());
        return nullptr;
    }

    // Detaches the object from its parent now, so child counts drop at once, and
    // destroys it at the end of the frame (at once when no engine runs).
    static void Destroy(engine::GameObject* object);
    static void Destroy(engine::Component* component);

    // Destroys every child of the object; it has none when this returns.
    static void RemoveAllChild(engine::GameObject* object);
    // Destroys `child` when it is a direct child of `root`.
    static void Remove(engine::GameObject* root, engine::GameObject* child);

private:
    static void RemoveCopyWithout(engine::GameObject* copy, const std::string& typeName);
};

}  // namespace library
