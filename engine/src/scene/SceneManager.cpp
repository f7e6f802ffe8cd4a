/*
 * Turns registered builder functions into live scenes and owns those scenes in scenes_, a list
 * that also holds the persistent scene. LoadScene finishes within the call, while the asynchronous
 * calls queue a Pending item that Advance carries out. When activation is held back, Advance works
 * in two stages: Prepare builds the scene with its roots switched off, then Activate switches them
 * on. Unload runs the destruction handlers before the scene leaves the list, then picks another
 * active scene if none remains. Builders run inside the engine's creation bracket, and building_
 * directs new objects meanwhile.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "core/EngineInternal.h"
#include "engine/core/Check.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/PicturePreparer.h"
#include "scene/Lifecycle.h"

namespace engine {

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
    if (Contains(name)) {
        // Two builders for one name is a programmer error; the first one stays, so a later
        // registration can never replace a scene silently.
        Log::Error("SceneRegistry: scene '{0}' is registered twice; the first registration is kept",
                   name);
        return;
    }
    entries_.push_back({name, std::move(builder)});
}

bool SceneRegistry::Contains(const std::string& name) const { return BuildIndexOf(name) >= 0; }

// The build index is the position in registration order, or -1 for an unknown name.
int SceneRegistry::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into entries_, so don't keep it across a Register call, which may move the
// entries.
const SceneBuilder* SceneRegistry::BuilderOf(const std::string& name) const {
    int index = BuildIndexOf(name);
    return index < 0 ? nullptr : &entries_[static_cast<size_t>(index)].builder;
}

// With three entries, 0 to 2 give a name; 3, or the persistent scene's -1, gives an empty string.
std::string SceneRegistry::NameOf(int buildIndex) const {
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= entries_.size()) return {};
    return entries_[static_cast<size_t>(buildIndex)].name;
}

SceneManager::SceneManager(SceneRegistry registry) : registry_(std::move(registry)) {}

SceneManager::~SceneManager() {
    while (!scenes_.empty()) Unload(scenes_.back().get());
}

namespace {
constexpr const char* kNotInTheList =
    "Scene '{0}' couldn't be loaded because it is not in the scene list";
}  // namespace

// A builder that throws a std::exception is logged, and the scene goes on with whatever was made
// up to then. beforeWaking runs while the creation bracket is still open, so its changes are in
// place before EndCreation.
void SceneManager::RunBuilder(Scene& scene, const std::function<void()>& beforeWaking) {
    const SceneBuilder* builder = registry_.BuilderOf(scene.Name());
    Engine* engine = Engine::Current();
    // Saved because a builder may load another scene: building_ then goes from A to B and back to
    // A.
    Ref<Scene> previousBuilding = building_;
    building_ = &scene;
    if (engine) engine->BeginCreation();
    try {
        if (builder) (*builder)(scene);
    } catch (const std::exception& error) {
        Log::Error("Scene '{0}' failed to build: {1}", scene.Name(), error.what());
    }
    building_ = previousBuilding;
    beforeWaking();
    if (engine) engine->EndCreation();
}

Scene* SceneManager::Build(const std::string& name) {
    CHECK_OR_RETURN(registry_.Contains(name), nullptr, kNotInTheList, name);
    auto scene = std::make_unique<Scene>(name, registry_.BuildIndexOf(name));
    Scene* raw = scene.get();
    // Listed before the builder runs, so lookups from inside it find the scene. The raw pointer
    // survives because moving a unique_ptr doesn't move the object.
    scenes_.push_back(std::move(scene));
    RunBuilder(*raw, [&] {
        raw->loaded_ = true;
        if (!active_) active_ = raw;
        lastLoaded_ = raw;
    });
    SceneLoaded.Raise(raw);
    return raw;
}

void SceneManager::Prepare(Pending& item) {
    auto scene = std::make_unique<Scene>(item.name, registry_.BuildIndexOf(item.name));
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // Stops Advance from preparing this item again on later frames, even if the scene is unloaded
    // while it waits.
    item.built = true;
    item.prepared = raw;
    RunBuilder(*raw, [&] {
        for (GameObject* root : raw->RootObjects()) {
            // Roots the builder left inactive are not recorded, so Activate won't switch them on:
            // of three roots with one off, two are recorded.
            if (!root->ActiveSelf()) continue;
            item.preparedRoots.emplace_back(root);
            root->SetActive(false);
        }
    });
    Engine* engine = Engine::Current();
    if (auto* preparer = engine ? engine->GetSystem<PicturePreparer>() : nullptr) {
        for (auto& root : item.preparedRoots) {
            if (root) preparer->Prepare(*root);
        }
    }
}

Scene* SceneManager::Activate(Pending& item) {
    Scene* scene = item.prepared.Get();
    if (item.mode == LoadSceneMode::Single) {
        // Collected first because Unload erases from scenes_, which would break a loop running
        // over it. The prepared scene is spared along with the persistent one.
        std::vector<Scene*> others;
        for (auto& owned : scenes_) {
            if (owned.get() != persistent_.Get() && owned.get() != scene)
                others.push_back(owned.get());
        }
        for (Scene* other : others) Unload(other);
    }
    Engine* engine = Engine::Current();
    if (engine) engine->BeginCreation();
    scene->loaded_ = true;
    if (!active_ || item.mode == LoadSceneMode::Single) active_ = scene;
    lastLoaded_ = scene;
    for (auto& root : item.preparedRoots) {
        // A root destroyed during the wait reads as empty and is skipped.
        if (root) root->SetActive(true);
    }
    if (engine) engine->EndCreation();
    if (auto* preparer = engine ? engine->GetSystem<PicturePreparer>() : nullptr) {
        for (auto& root : item.preparedRoots) {
            if (root) preparer->SwitchedOn(*root);
        }
    }
    SceneLoaded.Raise(scene);
    return scene;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Checked before anything is unloaded, so an unknown name leaves the current scenes untouched.
    CHECK_OR_RETURN(registry_.Contains(name), nullptr, kNotInTheList, name);
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> others;
        for (auto& scene : scenes_) {
            if (scene.get() != persistent_.Get()) others.push_back(scene.get());
        }
        for (Scene* scene : others) Unload(scene);
    }
    Scene* scene = Build(name);
    // Build sets the active scene only when there is none. After the unloading above, Unload may
    // have fallen back to the persistent scene, which would otherwise stay active.
    if (scene && mode == LoadSceneMode::Single) active_ = scene;
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!registry_.Contains(name)) {
        Log::Error(kNotInTheList, name);
        operation->failed_ = true;
        operation->done_ = true;
        operation->progress_ = 1.0f;
        return operation;
    }
    // The empty fourth field is the unload reference; Advance reads that as a request to load.
    pending_.push_back(Pending{name, mode, operation, {}, false, {}, {}});
    return operation;
}

bool SceneManager::UnloadScene(const std::string& name) {
    return UnloadScene(GetSceneByName(name));
}

bool SceneManager::UnloadScene(Scene* scene) {
    if (!scene) return false;
    // The pointer is only compared until it is found in the list, so one that isn't listed is
    // never dereferenced.
    for (auto& owned : scenes_) {
        if (owned.get() == scene) {
            Unload(scene);
            return true;
        }
    }
    return false;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!scene) {
        operation->failed_ = true;
        operation->done_ = true;
        return operation;
    }
    pending_.push_back(
        Pending{scene->Name(), LoadSceneMode::Additive, operation, scene, false, {}, {}});
    return operation;
}

void SceneManager::Unload(Scene* scene) {
    // Handlers and SceneUnloaded listeners run while the scene is still in scenes_, so they can
    // still use it.
    for (GameObject* root : scene->RootObjects()) Lifecycle::DestroySubtreeHandlers(root);
    scene->loaded_ = false;
    SceneUnloaded.Raise(scene);
    scene->MarkUnloaded();
    // Searched for only now, since the handlers and listeners above may have changed scenes_ and
    // made an earlier iterator stale.
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& owned) { return owned.get() == scene; });
    if (it == scenes_.end()) return;
    // Taken out before the erase so that erasing doesn't destroy it. Without an engine it is
    // destroyed when this function returns.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    // Keep the objects' memory until the frame ends: a caller inside the scene may still run.
    if (Engine* engine = Engine::Current()) {
        for (auto& root : owned->roots_) EngineInternal::Bury(*engine, std::move(root));
        owned->roots_.clear();
        EngineInternal::Bury(*engine, std::move(owned));
    }
    // The first scene other than the persistent one takes over. With persistent, A and B listed,
    // unloading active A selects B; unloading B then leaves the persistent scene.
    if (!active_) {
        for (auto& other : scenes_) {
            if (other.get() != persistent_.Get()) {
                active_ = other.get();
                break;
            }
        }
        if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
    }
}

void SceneManager::Advance() {
    // A pending operation completes at the start of the frame after it was asked for: never
    // in the middle of the frame that asked.
    std::vector<Pending> work;
    // Handlers can queue new operations during the loop without disturbing it; those wait for the
    // next call.
    work.swap(pending_);
    std::vector<Pending> keep;
    for (auto& item : work) {
        AsyncOperation& operation = *item.operation;
        // Tests the handle, not the scene: an unload whose scene has already gone must still
        // complete here and not be taken for a load.
        if (item.unload.Handle().index != 0) {
            UnloadScene(item.unload.Get());
        } else {
            if (!operation.allowSceneActivation) {
                if (!item.built) Prepare(item);
                // The item stays queued at 0.9 on each call until allowSceneActivation is set.
                operation.progress_ = 0.9f;
                keep.push_back(std::move(item));
                continue;
            }
            // A prepared scene unloaded while it waited is built afresh.
            Scene* scene = item.prepared ? Activate(item) : LoadScene(item.name, item.mode);
            operation.scene_ = scene;
            operation.failed_ = scene == nullptr;
        }
        operation.progress_ = 1.0f;
        operation.done_ = true;
        // Raised last, so handlers see the final result fields.
        operation.Completed.Raise(&operation);
    }
    // Operations started by completion handlers were appended to pending_ meanwhile.
    keep.insert(keep.end(), std::make_move_iterator(pending_.begin()),
                std::make_move_iterator(pending_.end()));
    pending_ = std::move(keep);
}

Scene* SceneManager::ActiveScene() const { return active_.Get(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded()) return false;
    active_ = scene;
    return true;
}

// If a scene is loaded twice under one name, the one earlier in the list is returned.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

// Positions count the persistent scene and shift when an earlier scene is unloaded.
Scene* SceneManager::GetSceneAt(size_t index) const {
    return index < scenes_.size() ? scenes_[index].get() : nullptr;
}

Scene* SceneManager::LastLoadedScene() const { return lastLoaded_.Get(); }

Scene* SceneManager::PersistentScene() {
    if (!persistent_) {
        auto scene = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        scene->loaded_ = true;
        persistent_ = scene.get();
        scenes_.push_back(std::move(scene));
    }
    return persistent_.Get();
}

// Moves the whole tree the object belongs to, because scenes own roots and a child can't be moved
// alone.
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* transform = object->GetTransform();
    while (transform->Parent()) transform = transform->Parent();
    GameObject* root = transform->GetGameObject();
    Scene* target = PersistentScene();
    if (root->GetScene() == target) return;
    std::unique_ptr<GameObject> owned = root->GetScene()->TakeRoot(root);
    if (!owned) return;
    target->AddRoot(std::move(owned), target->RootCount());
    std::vector<GameObject*> subtree{root};
    // Indexed because the vector grows as it is walked: a root with children A and B, where A has
    // C, is visited as root, A, B, C.
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->scene_ = target;
        for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
    }
}

Scene* SceneManager::SceneForNewObjects() const {
    // A scene under construction takes precedence over the active one; with neither, the result is
    // null.
    if (building_) return building_.Get();
    return active_.Get();
}

}  // namespace engine
