/*
 * Answers time queries from the state of the current engine and supplies the clock that follows
 * real time. Frame times are those Engine::Frame() stored at its start, while
 * RealtimeSinceStartup() reads the clock at each call. With no current engine the getters return
 * fixed fallbacks and SetTimeScale() does nothing.
 */
#include "engine/core/Time.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "core/EngineInternal.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
Engine::State* CurrentState() {
    Engine* engine = Engine::Current();
    return engine ? &EngineInternal::MutableState(*engine) : nullptr;
}
}  // namespace

double Time::TimeSinceStart() {
    auto* state = CurrentState();
    return state ? state->time : 0.0;
}
double Time::UnscaledTime() {
    auto* state = CurrentState();
    return state ? state->unscaledTime : 0.0;
}
float Time::DeltaTime() {
    auto* state = CurrentState();
    if (!state) return 0.0f;
    // Inside a fixed step the step's own length is returned, so the same movement code works in
    // both kinds of update.
    return state->inFixedStep ? state->fixedDeltaTime : state->deltaTime;
}
float Time::UnscaledDeltaTime() {
    auto* state = CurrentState();
    return state ? state->unscaledDeltaTime : 0.0f;
}
float Time::FixedDeltaTime() {
    auto* state = CurrentState();
    return state ? state->fixedDeltaTime : 0.02f;
}
float Time::TimeScale() {
    auto* state = CurrentState();
    return state ? state->timeScale : 1.0f;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so game time cannot run backwards. A change made during a frame
    // shows in the next frame's delta.
    if (auto* state = CurrentState()) state->timeScale = scale < 0 ? 0 : scale;
}
uint64_t Time::FrameCount() {
    auto* state = CurrentState();
    return state ? state->frameCount : 0;
}
double Time::RealtimeSinceStartup() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetClock().Now() - engine->GetState().startClock : 0.0;
}

RealClock::RealClock() : start_(SDL_GetPerformanceCounter()) {}

double RealClock::Now() {
    // Subtracting as integers before the conversion keeps precision even when the counter is
    // large.
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void RealClock::WaitUntil(double seconds) {
    // Sleeping the whole way: the system wakes the thread within a fraction of a millisecond,
    // and a frame that waits costs no processor time.
    double remaining = seconds - Now();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

}  // namespace engine
