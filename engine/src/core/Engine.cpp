/*
 * Builds the systems of a running game and drives them frame by frame. Frame() turns one clock
 * reading into the time state, drains window events into the input queue, advances the scenes,
 * then runs component updates, systems and routines in a fixed order and carries out queued
 * destroys last. Enabled components sit in an update list while starts and destroys wait in
 * queues, so a callback may enable, disable or destroy things during a walk. The engine at work is
 * held in one file-wide pointer, which static facades such as Time and Input reach through
 * Engine::Current().
 */
#include "engine/core/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/PicturePreparer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "scene/Lifecycle.h"

namespace engine {
namespace {
// The constructor points this at the new engine and the destructor puts the former value back, so
// nested engines have to be destroyed in the reverse order of their creation.
Engine* gCurrent = nullptr;
// The longest time one frame may account for. After a stall of 2 s the game moves on by 1/3 s,
// which also bounds the catch-up: about 16 fixed steps of 0.02 s at normal time scale.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;
// A window whose picture stayed the same this many frames is looked at less often.
constexpr int kFramesBeforeIdle = 60;
constexpr double kIdleFrameSeconds = 1.0 / 30.0;

std::filesystem::path DefaultDataDir() {
    char* path = SDL_GetPrefPath("CountAlong", "CountAlong");
    if (!path) {
        Log::Warning("No user data folder available ({0}); using the current folder",
                     SDL_GetError());
        return std::filesystem::current_path();
    }
    // The string belongs to the caller, so it is copied before being freed.
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

// Keys outside this list give nullopt and are dropped by PollWindowEvents(). Android's back button
// counts as Escape.
std::optional<KeyCode> KeyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        default: return std::nullopt;
    }
}
}  // namespace

Engine::Engine(EngineConfig config, SceneRegistry registry, std::unique_ptr<Clock> clock)
    : config_(std::move(config)), clock_(std::move(clock)) {
    // Set before anything else is built, so code that runs during construction already finds this
    // engine through Current().
    previous_ = gCurrent;
    gCurrent = this;
    // Chosen before the video fallback below: an engine that asked for a window but gets none
    // still runs on real time.
    if (!clock_) {
        if (config_.headless) clock_ = std::make_unique<VirtualClock>();
        else clock_ = std::make_unique<RealClock>();
    }
    if (!config_.headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
            sdlVideo_ = true;
        } else {
            Log::Error("No video device ({0}); running without a window", SDL_GetError());
            config_.headless = true;
        }
    }
    state_.width = config_.width;
    state_.height = config_.height;
    state_.targetFrameRate = config_.targetFrameRate;
    // The zero point of Time::RealtimeSinceStartup(), as a clock passed in need not start at 0.
    state_.startClock = clock_->Now();
    state_.systemLanguage =
        config_.systemLanguage.empty() ? DeviceLanguageName() : config_.systemLanguage;
    state_.dataDir = config_.dataDir.empty() ? DefaultDataDir() : config_.dataDir;
    preferences_ = std::make_unique<Preferences>(state_.dataDir / config_.preferencesFile);
    scenes_ = std::make_unique<SceneManager>(std::move(registry));
    // Standard systems, in frame order.
    AddSystem(std::make_unique<Physics2D>(*this));
    AddSystem(std::make_unique<AudioSystem>(*this));
    AddSystem(std::make_unique<EventSystem>(*this));
    auto renderer = std::make_unique<Renderer>(*this);
    // A borrowed pointer beside the owning list; it is valid until systems_ is cleared.
    renderer_ = renderer.get();
    AddSystem(std::move(renderer));
    AddSystem(std::make_unique<PicturePreparer>(*this));
    // Once the window is made (which changes SDL's hints).
    GetSystem<AudioSystem>()->StartOpeningDevice();
}

Engine::~Engine() {
    // The handlers that run during teardown may use the static facades, so this engine must be
    // current again. Scenes go first, while systems and preferences still exist; saving comes
    // after them, so values set by those handlers reach the file.
    gCurrent = this;
    scenes_.reset();  // runs OnDisable/OnDestroy of everything still loaded
    buried_.clear();
    services_.Clear();  // caches may hold textures of the renderer
    systems_.clear();
    preferences_->Save();
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    gCurrent = previous_;
}

Engine* Engine::Current() { return gCurrent; }

// The order of adding is the order in which each phase of Frame() visits the systems.
void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    systems_.push_back(std::move(system));
}

void Engine::SetScreenSize(int width, int height) {
    state_.width = width;
    state_.height = height;
}

// Repeated reports of the same focus are dropped, so handlers hear only changes. The state is
// written first, so they already read the new value.
void Engine::SetFocus(bool focused) {
    if (state_.focused == focused) return;
    state_.focused = focused;
    ForEachUpdating([&](Component* component) { Lifecycle::CallFocus(component, focused); });
    FocusChanged.Raise(focused);
}

void Engine::Bury(std::unique_ptr<Object> object) { buried_.push_back(std::move(object)); }

void Engine::QueueDestroy(GameObject* object) { destroyObjects_.push_back(object); }
void Engine::QueueDestroy(Component* component) { destroyComponents_.push_back(component); }

// The slot is the component's index in updating_, which spares UnregisterUpdates() a search. A
// listed component must not be registered again: its slot would then name only the second entry.
void Engine::RegisterUpdates(Component* component) {
    component->updateSlot_ = static_cast<long>(updating_.size());
    updating_.push_back(component);
}

// Blanks the entry instead of erasing it, so a walk in progress keeps its indexes. With A, B, C in
// slots 0, 1, 2, removing B leaves A, null, C, and C keeps slot 2 until CompactUpdates() makes it
// 1. A second call finds slot -1 and changes nothing in the list.
void Engine::UnregisterUpdates(Component* component) {
    if (component->updateSlot_ >= 0 &&
        static_cast<size_t>(component->updateSlot_) < updating_.size() &&
        updating_[static_cast<size_t>(component->updateSlot_)] == component) {
        updating_[static_cast<size_t>(component->updateSlot_)] = nullptr;
        updatesDirty_ = true;
    }
    component->updateSlot_ = -1;
}

void Engine::QueueStart(Component* component) { startQueue_.push_back(component); }

void Engine::BeginCreation() { ++creationDepth_; }

// Batches nest: only the call that brings the depth from 1 to 0 refreshes the objects. The list is
// swapped out first, because handlers may create more objects, which must not grow the vector
// being walked.
void Engine::EndCreation() {
    if (creationDepth_ == 0) return;
    if (--creationDepth_ > 0) return;
    std::vector<Ref<GameObject>> created;
    created.swap(created_);
    for (auto& object : created) {
        if (object) Lifecycle::Refresh(object.Get());
    }
}

void Engine::NoteCreated(GameObject* object) { created_.push_back(object); }

template <class Call>
void Engine::ForEachUpdating(Call call) {
    // Components enabled during the walk join the list; they are visited from
    // the next walk on. Disabled ones leave a hole that is skipped.
    size_t count = updating_.size();
    // Goes by index, since a callback that registers a component may move the vector's storage.
    for (size_t i = 0; i < count; ++i) {
        Component* component = updating_[i];
        if (component) call(component);
    }
}

void Engine::FlushStarts() {
    // A Start handler may queue further components; they are started in the same flush, in the
    // next round.
    while (!startQueue_.empty()) {
        std::vector<Ref<Component>> queue;
        queue.swap(startQueue_);
        for (auto& ref : queue) {
            Component* component = ref.Get();
            if (!component) continue;
            component->startQueued_ = false;
            if (component->started_ || !component->IsActiveAndEnabled()) continue;
            // Set before the call, so a component queued again from its own Start is not started
            // twice.
            component->started_ = true;
            Lifecycle::CallStart(component);
        }
    }
}

void Engine::PollWindowEvents() {
    if (!sdlVideo_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: state_.quitRequested = true; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (event.key.repeat) break;
                if (auto key = KeyFromSdl(event.key.keysym.sym)) {
                    input_.QueueKey(*key, event.type == SDL_KEYDOWN);
                }
                break;
            case SDL_TEXTINPUT: input_.QueueText(event.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also makes mouse events out of touches. They are skipped here, as the finger
                // events below already report the same touch.
                if (event.button.which == SDL_TOUCH_MOUSEID ||
                    event.button.button != SDL_BUTTON_LEFT)
                    break;
                // The mouse is pointer -1. SDL counts y down from the top and the engine up from
                // the bottom: in a window 600 high, y 100 becomes 500.
                input_.QueuePointer({-1,
                                     event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Began
                                                                       : PointerEvent::Phase::Ended,
                                     {static_cast<float>(event.button.x),
                                      static_cast<float>(state_.height - event.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID ||
                    !(event.motion.state & SDL_BUTTON_LMASK))
                    break;
                input_.QueuePointer({-1,
                                     PointerEvent::Phase::Moved,
                                     {static_cast<float>(event.motion.x),
                                      static_cast<float>(state_.height - event.motion.y)}});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                PointerEvent::Phase phase =
                    event.type == SDL_FINGERDOWN ? PointerEvent::Phase::Began
                    : event.type == SDL_FINGERUP ? PointerEvent::Phase::Ended
                                                 : PointerEvent::Phase::Moved;
                // Touch coordinates are normalised and y-down: flip once, here.
                input_.QueuePointer(
                    {static_cast<int>(event.tfinger.fingerId),
                     phase,
                     {event.tfinger.x * state_.width, (1.0f - event.tfinger.y) * state_.height}});
                break;
            }
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    renderer_->Invalidate();
                }
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SetScreenSize(event.window.data1, event.window.data2);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: PauseChanged.Raise(true); break;
            case SDL_APP_DIDENTERFOREGROUND: PauseChanged.Raise(false); break;
            default: break;
        }
    }
}

void Engine::Frame() {
    Engine* previous = gCurrent;
    gCurrent = this;
    double now = clock_->Now();
    // A target rate of 0 or less counts as 1, which avoids a division by zero. The first frame has
    // no predecessor to measure from, so it is given the length of one target frame.
    double frameSeconds = 1.0 / std::max(1, state_.targetFrameRate);
    double unscaled = lastFrameClock_ < 0 ? frameSeconds : now - lastFrameClock_;
    lastFrameClock_ = now;
    unscaled = std::clamp(unscaled, 0.0, kMaximumDeltaTime);
    state_.unscaledDeltaTime = static_cast<float>(unscaled);
    state_.deltaTime = static_cast<float>(unscaled * state_.timeScale);
    state_.unscaledTime += unscaled;
    state_.time += unscaled * state_.timeScale;
    ++state_.frameCount;
    routines_.SetNow(state_.frameCount, state_.time, state_.unscaledTime);

    PollWindowEvents();
    // Comes after polling, so events that arrived before this frame already count in it.
    input_.BeginFrame();
    scenes_->Advance();
    for (auto& system : systems_) system->BeginFrame();
    FlushStarts();

    // Fixed steps use up scaled time and carry the rest over. With steps of 0.02 s and frames of
    // 1/60 s, the first frame runs none and keeps 0.0167; the second reaches 0.0333, runs one and
    // keeps 0.0133. A time scale of 0 adds nothing, so no step runs.
    fixedAccumulator_ += state_.deltaTime;
    while (fixedAccumulator_ >= state_.fixedDeltaTime) {
        fixedAccumulator_ -= state_.fixedDeltaTime;
        state_.inFixedStep = true;
        ForEachUpdating([](Component* c) {
            if (c->started_) Lifecycle::CallUpdate(c, 0);
        });
        for (auto& system : systems_) system->FixedStep(state_.fixedDeltaTime);
        routines_.ResumeFixedStepWaits();
        state_.inFixedStep = false;
    }

    for (auto& system : systems_) system->PointerPhase();
    // Starts what the fixed steps and pointer handlers have enabled, so it joins this frame's
    // updates; the walks below skip components that have not started.
    FlushStarts();
    ForEachUpdating([](Component* c) {
        if (c->started_) Lifecycle::CallUpdate(c, 1);
    });
    routines_.ResumeFrameWaits();
    // This pass begins only after pass 1 has gone through the whole list and the waiting routines
    // have resumed, so it sees their results.
    ForEachUpdating([](Component* c) {
        if (c->started_) Lifecycle::CallUpdate(c, 2);
    });
    for (auto& system : systems_) system->Render();
    routines_.ResumeEndOfFrameWaits();
    for (auto& system : systems_) system->EndFrame();
    // Compacting follows the destroys, which can leave new holes, and stays outside the walks
    // because it shifts indexes.
    ProcessDestroys();
    CompactUpdates();
    gCurrent = previous;

    // Counted from the start of the frame, so the work done is part of the interval: 5 ms of work
    // in a 16.7 ms frame leaves about 11.7 ms to wait.
    clock_->WaitUntil(now + FrameInterval(frameSeconds));
}

double Engine::FrameInterval(double frameSeconds) const {
    // A still picture in a window is looked at 30 times a second, not 60: the game runs on (its
    // timers, sounds and hints keep their time) for half the processor's work, and the first
    // frame that changes a pixel brings the full rate back. A touch waits at most 1/30 s.
    if (config_.headless || renderer_->UnchangedFrames() < kFramesBeforeIdle) return frameSeconds;
    // The larger value wins, so a target slower than 30 frames a second is kept: at 20 the
    // interval stays 1/20 s.
    return std::max(frameSeconds, kIdleFrameSeconds);
}

void Engine::ProcessDestroys() {
    // Handlers of destroyed objects may queue more destroys: repeat until none are left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (auto& ref : components) Lifecycle::DestroyComponentNow(ref.Get());
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& ref : objects) Lifecycle::DestroyObjectNow(ref.Get());
    }
    // Memory is freed only once both queues are empty, so objects buried in one round still exist
    // for the handlers of the next.
    buried_.clear();
}

void Engine::CompactUpdates() {
    if (!updatesDirty_) return;
    std::erase(updating_, nullptr);
    for (size_t i = 0; i < updating_.size(); ++i) updating_[i]->updateSlot_ = static_cast<long>(i);
    updatesDirty_ = false;
}

// Measures scaled game time: at time scale 0.5, Run(2) lasts about 4 s on a real clock. A negative
// value runs until quit is requested, and 0 returns without a frame.
void Engine::Run(double seconds) {
    double end = seconds < 0 ? -1 : state_.time + seconds;
    while (!state_.quitRequested) {
        if (end >= 0 && state_.time >= end) break;
        Frame();
    }
}

// The quit request is not cleared here, so once it is set, further calls run no frames.
void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !state_.quitRequested; ++i) Frame();
}

}  // namespace engine
