#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace library {

// Component look-ups that accept a missing object. T may be an interface: the
// component is found through a dynamic cast, so only one that implements T is returned.
class SceneObjectExtensions {
public:
    template <class T>
    static T* GetGenericComponent(const engine::GameObject* object) {
        return object ? object->GetComponent<T>() : nullptr;
    }

    template <class T>
    static T* GetGenericComponentInChildren(const engine::GameObject* object,
                                            bool includeInactive = false) {
        return object ? object->GetComponentInChildren<T>(includeInactive) : nullptr;
    }

    template <class T>
    static T* GetGenericComponentInParent(const engine::GameObject* object) {
        return object ? object->GetComponentInParent<T>() : nullptr;
    }

    template <class T>
    static std::vector<T*> GetGenericComponentsInChildren(const engine::GameObject* object,
                                                          bool includeInactive = false) {
        return object ? object->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
    }
};

}  // namespace library
