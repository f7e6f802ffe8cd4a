/*
 * Runs a state machine whose states each play a clip on the objects below this component. Each
 * Update enters the default state if none is current, then spends the frame's time: transitions
 * are taken, events on the way are raised and the pose is written through the state's
 * AnimationBinding. Parameters set by game code stay stored and are read when transitions are
 * checked. Event handlers may call back into the component, even to change the state, so the
 * time-advancing methods report whether they may continue.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "animation/AnimationBinding.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// More state changes than this in one frame means transitions that keep feeding each other.
constexpr int kMaxTransitionsPerFrame = 16;
// A tiny looping clip under a huge frame step fires the events of its last passes only.
constexpr long long kMaxPassesPerFrame = 100;
}  // namespace

// Adds to the conditions of this transition, all of which must hold together. Returning the
// transition itself allows the calls to be chained.
Animator::Transition& Animator::Transition::WhenTrigger(std::string trigger) {
    conditions.push_back({Condition::Kind::Trigger, std::move(trigger), 0});
    return *this;
}

Animator::Transition& Animator::Transition::WhenBool(std::string parameter, bool value) {
    conditions.push_back({Condition::Kind::BoolEquals, std::move(parameter), value ? 1 : 0});
    return *this;
}

Animator::Transition& Animator::Transition::WhenInt(std::string parameter,
                                                    Condition::Kind comparison, int value) {
    conditions.push_back({comparison, std::move(parameter), value});
    return *this;
}

// Moves the transition from the immediate check in ReadyConditionTransition to the timed search in
// Advance. The time counts in clip lengths: 1 is the end of the clip, and 2 is the end of the
// second pass when it loops.
Animator::Transition& Animator::Transition::AtExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

// Defined here, where AnimationBinding is a complete type, because each state owns its binding
// through a unique_ptr that must be able to delete it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                        float stateSpeed) {
    if (FindState(name) >= 0) {
        Log::Warning("Animator on '{0}' already has a state '{1}'; the second one is ignored",
                     Owner(), name);
        return;
    }
    states_.push_back(State{name, std::move(clip), stateSpeed, nullptr});
    // The first state added becomes the default, until SetDefaultState chooses another.
    if (defaultState_ < 0) defaultState_ = static_cast<int>(states_.size()) - 1;
}

bool Animator::HasState(const std::string& name) const { return FindState(name) >= 0; }

// Only consulted while no state is current; a state that is already playing goes on.
void Animator::SetDefaultState(const std::string& name) {
    int state = FindState(name);
    if (state < 0) {
        Log::Warning("Animator on '{0}' has no state '{1}' to start in", Owner(), name);
        return;
    }
    defaultState_ = state;
}

// States are stored by name and looked up when needed, so a transition with an unknown name is
// kept and begins to work once that state is added.
Animator::Transition& Animator::AddTransition(const std::string& from, const std::string& to) {
    if (!from.empty() && !HasState(from)) {
        Log::Warning(
            "Animator on '{0}': a transition leaves '{1}', which is no state (yet); "
            "add the states first",
            Owner(), from);
    }
    if (!HasState(to)) {
        Log::Warning(
            "Animator on '{0}': a transition leads to '{1}', which is no state (yet); "
            "add the states first",
            Owner(), to);
    }
    Transition& transition = transitions_.emplace_back();
    transition.from = from;
    transition.to = to;
    return transition;
}

// An empty source name stands for any state, including the target itself: a condition that stays
// true enters the state again, whereas a trigger is used up by the first entry.
Animator::Transition& Animator::AddTransitionFromAnyState(const std::string& to) {
    return AddTransition("", to);
}

void Animator::SetTrigger(const std::string& name) {
    bool used = std::any_of(transitions_.begin(), transitions_.end(), [&](const Transition& t) {
        return std::any_of(t.conditions.begin(), t.conditions.end(), [&](const Condition& c) {
            return c.kind == Condition::Kind::Trigger && c.parameter == name;
        });
    });
    if (!used) {
        WarnOnce(
            "trigger:" + name,
            Format("Animator on '{0}': no transition waits for the trigger '{1}'", Owner(), name));
    }
    // Stays set across frames until a transition that waits for it is taken or ResetTrigger clears
    // it, so a trigger may be set before its transition becomes possible.
    triggers_[name] = true;
}

void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

// A name that was never set reads as false, so a WhenBool condition expecting false holds without
// any SetBool.
bool Animator::GetBool(const std::string& name) const {
    auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Animator::SetInteger(const std::string& name, int value) { ints_[name] = value; }

int Animator::GetInteger(const std::string& name) const {
    auto found = ints_.find(name);
    return found != ints_.end() ? found->second : 0;
}

// Switches at once and writes the first pose within the call, without looking at transitions or
// clearing triggers. With a clip of 2 s, 0.5 starts at 1 s.
void Animator::Play(const std::string& stateName, float normalizedTime) {
    int state = FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on '{0}' has no state '{1}' to play", Owner(), stateName);
        return;
    }
    Enter(state, normalizedTime);
}

const std::string& Animator::CurrentStateName() const {
    // The method returns a reference, so the empty name has to outlive the call.
    static const std::string kNone;
    return current_ >= 0 ? states_[current_].name : kNone;
}

float Animator::NormalizedTime() const {
    if (current_ < 0) return 0.0f;
    double length = Length();
    // Not wrapped: 5 s into a 2 s clip gives 2.5. A state without a clip, or with one of zero
    // length, counts as finished.
    return length > 0 ? static_cast<float>(stateTime_ / length) : 1.0f;
}

Animator::EventToken Animator::AddEventHandler(const std::string& eventName,
                                               std::function<void()> handler, Component* owner) {
    if (!handler) {
        Log::Warning("Animator on '{0}': an empty handler for '{1}' is ignored", Owner(),
                     eventName);
        return 0;
    }
    if (owner) {
        // The wrapper tests the reference to the owner before each call, so a handler whose owner
        // is gone is skipped without having been removed.
        handler = [ref = Ref<Component>(owner), call = std::move(handler)] {
            if (ref) call();
        };
    }
    return handlers_[eventName].Subscribe(std::move(handler));
}

void Animator::RemoveEventHandler(const std::string& eventName, EventToken token) {
    auto found = handlers_.find(eventName);
    if (found != handlers_.end()) found->second.Unsubscribe(token);
}

void Animator::Update() {
    if (current_ < 0) {
        if (defaultState_ < 0) return;
        // The frame's time is still spent below, so the first frame already moves past the start
        // of the default state.
        Enter(defaultState_, 0.0);
    }
    if (speed < 0.0f) {
        WarnOnce("speed", Format("Animator on '{0}': speed {1} is below 0; it stands still",
                                 Owner(), speed));
    }
    // With a speed of 0 or less no time passes, yet Advance still runs and transitions can be
    // taken.
    Advance(static_cast<double>(Time::DeltaTime()) * std::max(speed, 0.0f));
}

int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The single place where a state begins, whether by Play, by a transition or as the default. The
// index must be valid, and current_ is set first because Length reads it.
void Animator::Enter(int state, double normalizedTime) {
    current_ = state;
    // Counts entries, not states, so Fire notices even a handler that restarts the same state.
    ++entries_;
    stateTime_ = std::max(0.0, normalizedTime) * Length();
    // Lets an event placed exactly at the starting time fire; otherwise only events after it would
    // count.
    atStateStart_ = true;
    State& entered = states_[state];
    if (entered.clip) {
        if (!entered.binding) entered.binding = std::make_unique<AnimationBinding>(entered.clip);
        // Binding is repeated on each entry because objects may have come or gone, while the
        // binding object itself is kept so that its warnings are not repeated.
        entered.binding->Bind(*GetTransform());
    }
    ApplyPose();
}

// Uses up the given seconds, possibly across several states: each round either takes a transition
// that is ready or moves to the next exit or the end of the step. The bound on rounds ends chains
// that would otherwise never stop.
void Animator::Advance(double seconds) {
    for (int taken = 0; taken <= kMaxTransitionsPerFrame; ++taken) {
        // Condition-only transitions take no time, so they are checked before each move and leave
        // the remaining seconds untouched.
        if (const Transition* ready = ReadyConditionTransition()) {
            Take(*ready);
            continue;
        }
        const State& state = states_[current_];
        double stateSpeed = std::max(state.speed, 0.0f);
        double target = stateTime_ + seconds * stateSpeed;
        // The earliest exit on the way to `target`; an exit time already passed (its conditions
        // held only later) counts as now.
        const Transition* exit = nullptr;
        double exitAt = target;
        for (const Transition& transition : transitions_) {
            if (!transition.hasExitTime) continue;
            if (!transition.from.empty() && transition.from != state.name) continue;
            double at = std::max(stateTime_, transition.exitTime * Length());
            // The first candidate may lie exactly at the end of the step; later ones must be
            // strictly earlier, so on a tie the transition added first wins.
            bool earlier = exit ? at < exitAt : at <= exitAt;
            if (earlier && ConditionsHold(transition)) {
                exit = &transition;
                exitAt = at;
            }
        }
        // False means an event handler changed the state or stopped this component, and then the
        // exit found above no longer applies. Without an exit the whole step has been used.
        if (!MoveTo(exitAt) || !exit) return;
        // Converts what is left back to unscaled time. At state speed 2, from 0.5 s with 0.5
        // seconds to spend, the target is 1.5 s; an exit at 1 s leaves 0.25 seconds for the next
        // state.
        seconds = stateSpeed > 0 ? (target - exitAt) / stateSpeed : 0.0;
        Take(*exit);
    }
    WarnOnce("loop", Format("Animator on '{0}': more than {1} transitions in one frame; the "
                            "rest wait for the next frame",
                            Owner(), kMaxTransitionsPerFrame));
}

const Animator::Transition* Animator::ReadyConditionTransition() const {
    const std::string& name = states_[current_].name;
    // From-any-state transitions come first: they interrupt whatever plays.
    for (bool fromAny : {true, false}) {
        for (const Transition& transition : transitions_) {
            if (transition.hasExitTime || transition.from.empty() != fromAny) continue;
            if (!fromAny && transition.from != name) continue;
            if (ConditionsHold(transition)) return &transition;
        }
    }
    return nullptr;
}

bool Animator::ConditionsHold(const Transition& transition) const {
    // Without this check, Take would hand Enter the index -1.
    if (FindState(transition.to) < 0) return false;  // logged when the transition was added
    // An empty list of conditions holds, so a transition with neither conditions nor an exit time
    // is taken as soon as its source state is current.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const Condition& condition) { return ConditionHolds(condition); });
}

// Only reads the trigger. Clearing it here would lose it when another condition of the same
// transition fails.
bool Animator::ConditionHolds(const Condition& condition) const {
    using Kind = Condition::Kind;
    if (condition.kind == Kind::Trigger) {
        auto found = triggers_.find(condition.parameter);
        return found != triggers_.end() && found->second;
    }
    if (condition.kind == Kind::BoolEquals) {
        return GetBool(condition.parameter) == (condition.value != 0);
    }
    int value = GetInteger(condition.parameter);
    switch (condition.kind) {
        case Kind::IntEquals: return value == condition.value;
        case Kind::IntNotEquals: return value != condition.value;
        case Kind::IntGreater: return value > condition.value;
        case Kind::IntLess: return value < condition.value;
        default: return false;
    }
}

// Uses up the triggers this transition waited for and leaves other triggers set.
void Animator::Take(const Transition& transition) {
    for (const Condition& condition : transition.conditions) {
        if (condition.kind == Condition::Kind::Trigger) triggers_[condition.parameter] = false;
    }
    Enter(FindState(transition.to), 0.0);
}

// A state without a clip has length 0, so any exit time in it is reached immediately.
double Animator::Length() const {
    const auto& clip = states_[current_].clip;
    return clip ? clip->Length() : 0.0;
}

bool Animator::MoveTo(double time) {
    // Events go first, so that handlers see their own time. If one ends the walk, the time and
    // pose must not be overwritten, since they may already belong to a newly entered state.
    if (!FireEventsBetween(stateTime_, time)) return false;
    stateTime_ = time;
    atStateStart_ = false;
    ApplyPose();
    return true;
}

// Covers the times after from up to and including to, so two adjoining steps do not fire the same
// event twice. For a looping clip of 1 s with an event at 0.5, moving from 0.9 to 2.3 visits
// passes 0 to 2 and fires once, at 1.5.
bool Animator::FireEventsBetween(double from, double to) {
    const AnimationClip* clip = states_[current_].clip.get();
    if (!clip || clip->Events().empty()) return true;
    double length = clip->Length();
    bool loops = clip->IsLooping() && length > 0;
    long long lastPass = loops ? static_cast<long long>(std::floor(to / length)) : 0;
    long long firstPass = loops ? static_cast<long long>(std::floor(from / length)) : 0;
    firstPass = std::max(firstPass, lastPass - kMaxPassesPerFrame);
    bool fromIncluded = atStateStart_;
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationClip::Event& event : clip->Events()) {
            // Places the event on the unwrapped time line. At a loop boundary, an event at the
            // clip's end fires before one at its start, because the earlier pass is walked first.
            double at = static_cast<double>(pass) * length + event.time;
            bool reached = fromIncluded ? at >= from : at > from;
            if (reached && at <= to && !Fire(event.name, at)) return false;
        }
    }
    return true;
}

bool Animator::Fire(const std::string& name, double at) {
    stateTime_ = at;  // a handler that asks sees the event's time
    auto found = handlers_.find(name);
    if (found == handlers_.end() || found->second.Empty()) {
        WarnOnce("event:" + name, Format("Animator on '{0}': nothing handles the event '{1}' of "
                                         "clip '{2}'",
                                         Owner(), name, states_[current_].clip->Name()));
        return true;
    }
    // Compared after the handlers have run: a changed count means one of them entered a state, and
    // the events of the old state must stop. The same holds if the component was destroyed or
    // disabled.
    uint64_t entries = entries_;
    found->second.Raise();
    return entries == entries_ && IsAlive() && IsActiveAndEnabled();
}

void Animator::ApplyPose() const {
    const State& state = states_[current_];
    // A state without a clip has no binding and leaves the objects as the previous state posed
    // them.
    if (!state.binding) return;
    double length = Length();
    // At 5 s, a looping clip of 2 s shows its pose at 1 s, while a non-looping one holds its last
    // pose at 2 s.
    double time = state.clip->IsLooping() && length > 0 ? std::fmod(stateTime_, length)
                                                        : std::min(stateTime_, length);
    state.binding->Apply(static_cast<float>(time));
}

std::string Animator::Owner() const { return GetGameObject() ? GetGameObject()->Name() : Name(); }

// The key is separate from the text, so a message with a changing number, such as the speed, is
// still logged once per component.
void Animator::WarnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) Log::Write(LogLevel::Warning, message);
}

}  // namespace engine
