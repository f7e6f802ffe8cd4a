#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationBinding;
class AnimationClip;

// A state machine of animation clips on its object. Each named state plays a clip at a speed;
// transitions move between states when their conditions hold (triggers, bool and int
// parameters) and/or when the state's clip reaches an exit time. Changes of state are cuts: there
// is no blending. It advances in Update by Time::DeltaTime(), so a disabled animator (or one on an
// inactive object) stands still and goes on from there when enabled again.
//
//     auto* animator = object->AddComponent<Animator>();
//     animator->AddState("Idle", idleClip);              // the first state is the default one
//     animator->AddState("Jump", jumpClip);
//     animator->AddTransition("Idle", "Jump").WhenTrigger("Jump");
//     animator->AddTransition("Jump", "Idle").AtExitTime();
//     animator->AddEventHandler("OnLanded", this, &Frog::OnLanded);
//     animator->SetTrigger("Jump");
//
// Clip events: when the playhead reaches an event's time, every handler added for the event's name
// is called, in the order added. Each event fires exactly once per pass through the clip, however
// far one frame jumps (a looping clip has one pass per loop). A handler may change the
// animator's state; the rest of that frame's advance is then dropped.
class Animator : public Behaviour {
public:
    struct Condition {
        enum class Kind { Trigger, BoolEquals, IntEquals, IntNotEquals, IntGreater, IntLess };
        Kind kind = Kind::Trigger;
        std::string parameter;
        int value = 0;  // the bool (0 or 1) or the number compared with
    };
    // Taken when all its conditions hold and, with an exit time, once the source state's
    // normalized time has reached it. The triggers it uses are consumed when it is taken.
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        bool hasExitTime = false;
        float exitTime = 1.0f;  // in normalized time of the source state (1: the clip's end)
        std::vector<Condition> conditions;

        Transition& WhenTrigger(std::string trigger);
        Transition& WhenBool(std::string parameter, bool value);
        Transition& WhenInt(std::string parameter, Condition::Kind comparison, int value);
        Transition& AtExitTime(float normalizedTime = 1.0f);
    };
    using EventToken = Event<>::Token;

    Animator();
    ~Animator() override;

    float speed = 1.0f;  // multiplies every state's speed; below 0 counts as 0

    // A state playing `clip` (nullptr: an empty state of no length). The first state added is
    // the default one. A second state of the same name is logged and ignored.
    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                  float stateSpeed = 1.0f);
    bool HasState(const std::string& name) const;
    // The state the animator enters at its first update (unless Play chose one before); an
    // unknown name is logged and changes nothing.
    void SetDefaultState(const std::string& name);
    // Add the states first: unknown names are logged. The returned transition is configured in
    // place (it stays valid while the animator lives).
    Transition& AddTransition(const std::string& from, const std::string& to);
    Transition& AddTransitionFromAnyState(const std::string& to);

    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Cuts to the state at once, `normalizedTime` into it (its pose is written now, its events
    // from there on fire from the next frame). An unknown name logs a warning and changes nothing.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    // Empty until the first state is entered (the first update, or Play).
    const std::string& CurrentStateName() const;
    // Time in the current state over its clip's length: the whole part counts finished loops.
    // 1 for a state of no length; 0 before the first state.
    float NormalizedTime() const;
    // States change by cuts, never by blending.
    bool IsInTransition() const { return false; }

    // Calls `handler` whenever an event named `eventName` fires. With an `owner` the handler is
    // skipped once that component is destroyed, so a component may bind itself without unbinding.
    EventToken AddEventHandler(const std::string& eventName, std::function<void()> handler,
                               Component* owner = nullptr);
    template <class T>
    EventToken AddEventHandler(const std::string& eventName, T* component, void (T::*method)()) {
        return AddEventHandler(
            eventName, [component, method] { (component->*method)(); }, component);
    }
    void RemoveEventHandler(const std::string& eventName, EventToken token);

protected:
    void Update() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
        std::unique_ptr<AnimationBinding> binding;  // made when the state is first entered
    };

    int FindState(const std::string& name) const;
    void Enter(int state, double normalizedTime);
    void Advance(double seconds);
    const Transition* ReadyConditionTransition() const;
    bool ConditionsHold(const Transition& transition) const;
    bool ConditionHolds(const Condition& condition) const;
    void Take(const Transition& transition);
    double Length() const;
    // Moves the playhead to `time`, firing the events on the way; false when a handler took the
    // animator elsewhere (another state, disabled, destroyed).
    bool MoveTo(double time);
    bool FireEventsBetween(double from, double to);
    bool Fire(const std::string& name, double at);
    void ApplyPose() const;
    std::string Owner() const;
    void WarnOnce(const std::string& key, const std::string& message);

    std::vector<State> states_;
    int defaultState_ = -1;
    std::deque<Transition> transitions_;  // a deque keeps handed-out references valid
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, Event<>> handlers_;

    int current_ = -1;
    double stateTime_ = 0;       // seconds into the current state's clip, loops included
    bool atStateStart_ = false;  // events at the state's start time have yet to fire
    uint64_t entries_ = 0;       // counts state entries, so a handler's Play is noticed
    std::set<std::string> warned_;
};

}  // namespace engine
