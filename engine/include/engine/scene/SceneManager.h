#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

// Builds a scene's objects. Registered by name; the registration order gives the build index.
using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
public:
    // A name already registered is logged as an error and keeps its first builder.
    void Register(const std::string& name, SceneBuilder builder);
    bool Contains(const std::string& name) const;
    int BuildIndexOf(const std::string& name) const;  // -1 when unknown
    const SceneBuilder* BuilderOf(const std::string& name) const;
    std::string NameOf(int buildIndex) const;
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<Entry> entries_;
};

// Progress of an asynchronous load or unload, advanced over frames.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // A load held back builds its scene at once but keeps it switched off (nothing in it wakes,
    // updates or is drawn, and it does not count as loaded yet) and stops at 0.9; once
    // activation is allowed again the scene switches on and the load completes. Meanwhile the
    // pictures it will first draw are made ahead.
    bool allowSceneActivation = true;
    // The scene being loaded (empty until it is built, or when the load failed).
    Scene* GetScene() const { return scene_.Get(); }
    bool Failed() const { return failed_; }
    Event<AsyncOperation*> Completed;

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    Ref<Scene> scene_;
};

enum class LoadSceneMode { Single, Additive };

// The loaded scenes and their loading. Owned by the engine.
class SceneManager {
public:
    explicit SceneManager(SceneRegistry registry);
    ~SceneManager();

    SceneRegistry& Registry() { return registry_; }

    // Builds a scene now. Single mode unloads every other scene first.
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts a load that finishes over the next frames. An unknown name fails:
    // logged, and the operation completes at once with Failed() set.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    // Unloads at once; false when no such scene is loaded.
    bool UnloadScene(const std::string& name);
    bool UnloadScene(Scene* scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    Scene* ActiveScene() const;
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    size_t SceneCount() const { return scenes_.size(); }
    Scene* GetSceneAt(size_t index) const;
    // The scene loaded most recently that is still loaded.
    Scene* LastLoadedScene() const;
    // The scene that holds objects kept across loads (created on first use).
    Scene* PersistentScene();
    void DontDestroyOnLoad(GameObject* object);
    // Scene objects created now become roots of this scene.
    Scene* SceneForNewObjects() const;

    Event<Scene*> SceneLoaded;
    Event<Scene*> SceneUnloaded;

    // Advances pending loads and unloads; the engine calls this once per frame.
    void Advance();

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        Ref<Scene> unload;  // set for an unload
        // A held-back load's scene, built and switched off, and its roots that were on.
        bool built = false;
        Ref<Scene> prepared;
        std::vector<Ref<GameObject>> preparedRoots;
    };

    Scene* Build(const std::string& name);
    // Builds a scene for a held-back load: its roots are switched off before anything wakes.
    void Prepare(Pending& item);
    // Switches a prepared scene on as a load would have left it.
    Scene* Activate(Pending& item);
    // Runs a scene's builder inside one creation batch; `beforeWaking` runs before the batch ends.
    void RunBuilder(Scene& scene, const std::function<void()>& beforeWaking);
    void Unload(Scene* scene);

    SceneRegistry registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Pending> pending_;
    Ref<Scene> active_;
    Ref<Scene> lastLoaded_;
    Ref<Scene> building_;
    Ref<Scene> persistent_;
};

}  // namespace engine
