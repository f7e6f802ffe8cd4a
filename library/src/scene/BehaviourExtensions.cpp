/*
 * Helpers that components share for delayed calls, checks of configured values, logging and
 * playing effects. They keep no state of their own. A delayed call runs as a routine of the
 * component passed in, so it depends on that component's routines staying alive. The effect
 * helpers accept null and then do nothing.
 */
#include "library/scene/BehaviourExtensions.h"

#include <utility>

namespace library {
namespace {

// The action is taken by value so that the routine owns it during the wait; a reference could
// dangle once DelayedCall has returned.
engine::Routine CallAfter(float delay, std::function<void()> action) {
    co_await engine::Seconds(delay);
    if (action) action();
}

// Falls back from the object's name to the component's own, and to "null", so that a failed check
// can be logged for any component.
std::string OwnerName(const engine::Component* component) {
    if (!component) return "null";
    return component->GetGameObject() ? component->GetGameObject()->Name() : component->Name();
}

}  // namespace

engine::RoutineHandle BehaviourExtensions::DelayedCall(engine::Component* component, float delay,
                                                       std::function<void()> action) {
    if (!component) {
        engine::Log::Warning("DelayedCall: no component to run the call on; it is dropped");
        return {};
    }
    return component->StartRoutine(CallAfter(delay, std::move(action)));
}

// Hands the condition back, so a caller can log a bad value and guard its use in one if statement.
bool BehaviourExtensions::Check(const engine::Component* component, std::string_view variableName,
                                bool condition, engine::LogLevel level) {
    if (!condition) {
        engine::Log::Write(level, engine::Format("'{0}' has invalid '{1}' value",
                                                 OwnerName(component), variableName));
    }
    return condition;
}

void BehaviourExtensions::Log(std::string_view message, const engine::Component* /*component*/,
                              engine::LogLevel level) {
    // Any level other than Error or Warning is written as Info.
    bool known = level == engine::LogLevel::Error || level == engine::LogLevel::Warning;
    engine::Log::Write(known ? level : engine::LogLevel::Info, message);
}

void BehaviourExtensions::ImportantInfo(const engine::Component* /*component*/,
                                        std::string_view message) {
    engine::Log::Info("<color=green>{0}</color>", message);
}

void BehaviourExtensions::PlayEffect(const engine::Component* /*component*/, Effect* effect) {
    if (effect) effect->Play();
}

void BehaviourExtensions::StopEffect(const engine::Component* /*component*/, Effect* effect) {
    if (effect) effect->Stop();
}

}  // namespace library
