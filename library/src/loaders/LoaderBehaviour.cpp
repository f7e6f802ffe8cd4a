/*
 * Uses the active state of a loader's object as its busy mark: it is ready while inactive, and
 * Load activates it. Load here reports only an empty url, through the log and the optional error
 * callback.
 */
#include "library/loaders/LoaderBehaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace library {

bool LoaderBehaviour::ReadyToLoad() const {
    const engine::GameObject* object = GetGameObject();
    return object && !object->ActiveSelf();
}

void LoaderBehaviour::Load(const std::string& url, SuccessCallback /*onSuccess*/,
                           ErrorCallback onErorr) {
    engine::GameObject* object = GetGameObject();
    if (object) object->SetActive(true);
    if (!url.empty()) return;
    engine::Log::Warning("MonoLoader: loader {0} loading failed due to {1}!",
                         object ? object->Name() : std::string(), EMPTY_URL_ERROR);
    if (onErorr) onErorr(EMPTY_URL_ERROR);
}

// Routines are stopped before Destroyed is raised, so listeners hear of the loader after its work
// has ended.
void LoaderBehaviour::OnDestroy() {
    StopAllRoutines();
    Destroyed.Raise(this);
}

}  // namespace library
