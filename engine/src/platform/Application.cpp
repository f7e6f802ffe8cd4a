/*
 * Answers questions about the application, screen and quality level from whichever engine is
 * current, looked up afresh on each call. When a value depends on the engine and there is none,
 * the getters return a default and the setters do nothing, so calls are legal outside an engine's
 * lifetime.
 */
#include "engine/platform/Application.h"

#include <algorithm>

#include "core/EngineInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kQualityLevels = 6;
Engine::State* CurrentState() {
    Engine* engine = Engine::Current();
    return engine ? &EngineInternal::MutableState(*engine) : nullptr;
}
// Lets the event getters return a reference without an engine. Handlers added here stay here; they
// do not move to an engine that starts later.
Event<bool> gNoEngineEvent;
}  // namespace

void Application::Quit() {
    // Only raises a flag, so the calling code runs on after it.
    if (auto* state = CurrentState()) state->quitRequested = true;
}
bool Application::IsQuitRequested() {
    auto* state = CurrentState();
    return state && state->quitRequested;
}
int Application::TargetFrameRate() {
    auto* state = CurrentState();
    return state ? state->targetFrameRate : 60;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates store 60, the same rate the getter reports without an engine.
    if (auto* state = CurrentState())
        state->targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}
std::string Application::SystemLanguage() {
    auto* state = CurrentState();
    return state ? state->systemLanguage : "English";
}
bool Application::IsHeadless() {
    Engine* engine = Engine::Current();
    // No engine counts as headless, whereas HasFocus treats it as focused.
    return !engine || engine->Config().headless;
}
bool Application::HasFocus() {
    auto* state = CurrentState();
    return !state || state->focused;
}
// The path is empty without an engine, and a file name appended to it would then be relative to
// the working directory.
std::filesystem::path Application::PersistentDataPath() {
    auto* state = CurrentState();
    return state ? state->dataDir : std::filesystem::path();
}
std::filesystem::path Application::ResourcesPath() {
    Engine* engine = Engine::Current();
    return engine ? engine->Config().assetsDir / "Resources" : std::filesystem::path();
}
std::filesystem::path Application::StreamingAssetsPath() {
    Engine* engine = Engine::Current();
    return engine ? engine->Config().assetsDir / "StreamingAssets" : std::filesystem::path();
}
// Writes the address to the log and opens nothing.
void Application::OpenURL(const std::string& url) { Log::Info("OpenURL: {0}", url); }

Event<bool>& Application::FocusChanged() {
    Engine* engine = Engine::Current();
    return engine ? engine->FocusChanged : gNoEngineEvent;
}
Event<bool>& Application::PauseChanged() {
    Engine* engine = Engine::Current();
    return engine ? engine->PauseChanged : gNoEngineEvent;
}

// Both sizes are 0 without an engine, so check before dividing for an aspect ratio.
int Screen::Width() {
    auto* state = CurrentState();
    return state ? state->width : 0;
}
int Screen::Height() {
    auto* state = CurrentState();
    return state ? state->height : 0;
}
float Screen::Dpi() { return 160.0f; }

int QualitySettings::Level() {
    auto* state = CurrentState();
    return state ? state->qualityLevel : 0;
}
void QualitySettings::SetLevel(int level) {
    // Levels run from 0 to 5: 9 is stored as 5 and -1 as 0. DecreaseLevel relies on this to stop
    // at the lowest level.
    if (auto* state = CurrentState())
        state->qualityLevel = std::clamp(level, 0, kQualityLevels - 1);
}
void QualitySettings::DecreaseLevel() { SetLevel(Level() - 1); }
int QualitySettings::LevelCount() { return kQualityLevels; }

}  // namespace engine
