#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Scene-wide searches over every loaded scene, in scene and sibling order.
// T may be an interface. Without includeInactive only components that are
// enabled on active objects are found.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    Engine* engine = Engine::Current();
    // A destruction handler may search while the engine's last scenes are being destroyed.
    if (!engine || !engine->HasScenes()) return found;
    SceneManager& scenes = engine->Scenes();
    for (size_t i = 0; i < scenes.SceneCount(); ++i) {
        for (GameObject* root : scenes.GetSceneAt(i)->RootObjects()) {
            for (T* component : root->GetComponentsInChildren<T>(includeInactive)) {
                if (!includeInactive) {
                    auto* asComponent = dynamic_cast<Component*>(component);
                    if (asComponent && !asComponent->IsEnabled()) continue;
                }
                found.push_back(component);
            }
        }
    }
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
