#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Preferences;
class Renderer;

struct EngineConfig {
    bool headless = false;  // no window, no sound device, virtual clock
    int width = 1920;
    int height = 1080;
    int targetFrameRate = 60;
    std::filesystem::path dataDir;    // writable data; empty: SDL's preference folder
    std::filesystem::path assetsDir;  // holds Resources/ and StreamingAssets/
    std::string preferencesFile = "preferences.json";
    std::string systemLanguage;  // empty: read from the device locale
    std::string windowTitle = "Count Along";
    std::filesystem::path windowIcon = "Icons/count-along-128.png";  // in assetsDir; empty: none
};

// One running game: its scenes, clock, input, routines, preferences and the
// systems that take part in the frame. One engine is current at a time.
class Engine {
public:
    Engine(EngineConfig config, SceneRegistry registry, std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // One frame, in this order: input, fixed steps (FixedUpdate, physics,
    // fixed-step waits), pointer events, Update, routines, LateUpdate, render,
    // end-of-frame waits, deferred destroys.
    void Frame();
    // Frames until Quit, or until `seconds` of game time have passed (< 0: no limit).
    void Run(double seconds = -1);
    void RunFrames(int count);

    const EngineConfig& Config() const { return config_; }
    SceneManager& Scenes() { return *scenes_; }
    // False while the engine is shutting down its scenes, when there is no scene to search.
    bool HasScenes() const { return scenes_ != nullptr; }
    RoutineScheduler& Routines() { return routines_; }
    Preferences& Prefs() { return *preferences_; }
    Clock& GetClock() { return *clock_; }
    // The shared state of the layers above: it lives as long as this engine.
    Services& GetServices() { return services_; }

    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T>
    T* GetSystem() const {
        for (const auto& system : systems_) {
            if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
        }
        return nullptr;
    }

    // Platform state behind the static facades (Application, Screen, Time).
    struct State {
        double time = 0;
        double unscaledTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        uint64_t frameCount = 0;
        bool inFixedStep = false;
        double startClock = 0;
        int targetFrameRate = 60;
        int qualityLevel = 3;
        bool quitRequested = false;
        bool focused = true;
        int width = 1920;
        int height = 1080;
        std::string systemLanguage;
        std::filesystem::path dataDir;
    };
    const State& GetState() const { return state_; }
    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    // Sets the screen size (a window resize, or a test).
    void SetScreenSize(int width, int height);
    // Delivers a focus change to every component, as the window does.
    void SetFocus(bool focused);
    // The device's language as the platform reports it (a change of the device's settings, or a
    // test).
    void SetSystemLanguage(std::string language) { state_.systemLanguage = std::move(language); }

    // While a creation batch is open, creation handlers wait for its end.
    void BeginCreation();
    void EndCreation();
    bool InCreation() const { return creationDepth_ > 0; }

private:
    friend class EngineInternal;  // the engine's own sources: engine/src/core/EngineInternal.h

    void Bury(std::unique_ptr<Object> object);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void RegisterUpdates(Component* component);
    void UnregisterUpdates(Component* component);
    void QueueStart(Component* component);
    void NoteCreated(GameObject* object);

    void PollWindowEvents();
    void FlushStarts();
    template <class Call>
    void ForEachUpdating(Call call);
    // Seconds from one frame's start to the next.
    double FrameInterval(double frameSeconds) const;
    void ProcessDestroys();
    void CompactUpdates();

    EngineConfig config_;
    std::unique_ptr<Clock> clock_;
    State state_;
    InputState input_;
    RoutineScheduler routines_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    Renderer* renderer_ = nullptr;  // one of systems_, looked at every frame
    Services services_;
    std::vector<Component*> updating_;
    bool updatesDirty_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<Object>> buried_;
    std::vector<Ref<GameObject>> created_;
    int creationDepth_ = 0;
    double fixedAccumulator_ = 0;
    double lastFrameClock_ = -1;
    bool sdlVideo_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
