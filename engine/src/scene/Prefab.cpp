/*
 * Builds a copy of a prefab in the engine's creation mode, so that Lifecycle::Refresh merely notes
 * new objects and no Awake runs from it before the copy has its parent.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject* Prefab::Instantiate(Transform* parent, bool worldPositionStays) const {
    if (!builder_) {
        Log::Warning("Prefab '{0}' has nothing to build", name_);
        return nullptr;
    }
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    engine->BeginCreation();
    GameObject* copy = nullptr;
    try {
        copy = builder_();
        if (copy && parent) copy->GetTransform()->SetParent(parent, worldPositionStays);
    } catch (const std::exception& error) {
        Log::Error("Prefab '{0}' failed to build: {1}", name_, error.what());
    }
    // Also reached after a std::exception, so creation mode is left again.
    engine->EndCreation();
    return copy;
}

}  // namespace engine
