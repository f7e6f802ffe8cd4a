/*
 * Runs coroutines cooperatively on the calling thread. Each started routine has a state whose
 * stack holds its coroutine frames, the innermost awaited child on top. Step resumes the top frame
 * until it suspends on a wait, fails or ends; the awaiters find the state through gActive and
 * current_ and record a wait or push a child there. SetNow supplies the frame and times that waits
 * are measured against, so it must precede a frame's resume calls.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {
// Awaiters get no scheduler argument and find it here. Construction, SetNow and Step set it, so
// with several schedulers the one now stepping is found.
RoutineScheduler* gActive = nullptr;
}

struct RoutineScheduler::State {
    uint64_t id = 0;
    Ref<Component> owner;
    std::vector<Routine::Handle> stack;  // the started routine and the children it awaits
    RoutineWait wait;
    uint64_t waitFrame = 0;
    // Measured on time_ for Seconds and on realTime_ for RealSeconds.
    double waitUntil = 0;
    bool childPushed = false;
    bool running = false;  // inside Step: frames must not be destroyed yet
    bool stopped = false;
    bool finished = false;
};

RoutineScheduler::RoutineScheduler() { gActive = this; }

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : states_) Finish(*state);
    // Another scheduler may have become active since; its pointer must stay.
    if (gActive == this) gActive = nullptr;
}

RoutineScheduler* RoutineScheduler::Active() { return gActive; }

void RoutineScheduler::SetNow(uint64_t frame, double time, double realTime) {
    frame_ = frame;
    time_ = time;
    realTime_ = realTime;
    gActive = this;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_unique<State>();
    state->id = nextId_++;
    state->owner = owner;
    // The stack now owns the coroutine frame, so Step or Finish has to destroy it.
    state->stack.push_back(routine.Release());
    // Step may start more routines and make states_ reallocate; the reference stays good because
    // the state itself lives on the heap.
    State& ref = *state;
    states_.push_back(std::move(state));
    RoutineHandle handle{ref.id};
    // The first stretch runs inside Start, so the routine may already be over when the caller gets
    // the handle.
    Step(ref);
    return handle;
}

void RoutineScheduler::Step(State& state) {
    // Steps can nest, since a routine may start another; the outer values are put back afterwards.
    State* previous = current_;
    RoutineScheduler* previousActive = gActive;
    gActive = this;
    current_ = &state;
    state.running = true;
    while (!state.stack.empty() && !state.stopped) {
        state.wait = RoutineWait{};
        state.childPushed = false;
        // Copied by value because resuming can push a child and reallocate the stack.
        Routine::Handle leaf = state.stack.back();
        leaf.resume();
        if (leaf.promise().exception) {
            try {
                std::rethrow_exception(leaf.promise().exception);
            } catch (const std::exception& error) {
                Log::Error("Routine failed: {0}", error.what());
            } catch (...) {
                Log::Error("Routine failed with an unknown exception");
            }
            // A failure in a child ends the whole routine; the awaiting parent is not resumed and
            // does not see the exception.
            state.stopped = true;
            break;
        }
        if (leaf.done()) {
            leaf.destroy();
            state.stack.pop_back();
            continue;  // the parent resumes where it awaited the child
        }
        if (state.childPushed) continue;  // run the child's first step now
        break;                            // suspended on a wait
    }
    // Must be cleared before Finish below, which would otherwise just mark the state as stopped.
    state.running = false;
    current_ = previous;
    gActive = previousActive;
    if (state.stack.empty() || state.stopped) Finish(state);
}

void RoutineScheduler::Begin(State& state, RoutineWait wait) {
    // Lets ResumeFrameWaits hold the wait back until a later frame.
    state.waitFrame = frame_;
    // At time 10, Seconds(1.5) becomes due at 11.5.
    if (wait.kind == RoutineWait::Kind::Seconds) state.waitUntil = time_ + wait.seconds;
    if (wait.kind == RoutineWait::Kind::RealSeconds) state.waitUntil = realTime_ + wait.seconds;
    state.wait = std::move(wait);
}

void RoutineScheduler::Finish(State& state) {
    // A frame that is executing cannot be destroyed. When a routine stops itself, this sets the
    // mark, and Step finishes the state once control returns.
    if (state.running) {
        state.stopped = true;
        return;
    }
    // Children go before the parents that await them, the reverse of the order in which they were
    // pushed.
    for (auto it = state.stack.rbegin(); it != state.stack.rend(); ++it) it->destroy();
    state.stack.clear();
    // The state stays listed until Compact, because callers may be looping over states_.
    state.finished = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& state : states_) {
        if (state->id == handle.id && !state->finished) Finish(*state);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& state : states_) {
        if (!state->finished && state->owner.Get() == owner) Finish(*state);
    }
}

// A routine that has stopped itself counts as not running at once, even while its last step is
// still on the call stack.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& state) {
        return state->id == handle.id && !state->finished && !state->stopped;
    });
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(states_.begin(), states_.end(),
                         [](const auto& state) { return !state->finished && !state->stopped; });
}

// Steps the states accepted by the predicate, skipping those already being stepped further up the
// call stack.
template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Routines started while resuming join the list; only those present now are visited.
    size_t count = states_.size();
    // Indexes stay valid when a step appends to states_, where iterators might not.
    for (size_t i = 0; i < count; ++i) {
        State& state = *states_[i];
        if (state.finished || state.stopped || state.running) continue;
        // The owner is gone, so the routine ends without another step.
        if (!state.owner) {
            Finish(state);
            continue;
        }
        if (ready(state)) Step(state);
    }
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() {
    ResumeWhere([this](const State& state) {
        // A wait begun in frame 7 is first looked at in frame 8, so even Seconds(0) lasts until
        // the next frame.
        if (state.waitFrame >= frame_) return false;
        switch (state.wait.kind) {
            case RoutineWait::Kind::NextFrame: return true;
            case RoutineWait::Kind::Seconds: return time_ >= state.waitUntil;
            case RoutineWait::Kind::RealSeconds: return realTime_ >= state.waitUntil;
            // An empty predicate counts as met; otherwise it is called on each pass until it
            // returns true.
            case RoutineWait::Kind::Until: return !state.wait.predicate || state.wait.predicate();
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeFixedStepWaits() {
    // No frame check here: with several fixed steps in one frame, a routine can advance once in
    // each.
    ResumeWhere([](const State& state) { return state.wait.kind == RoutineWait::Kind::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    // A wait begun earlier in the same frame ends in that frame's pass.
    ResumeWhere(
        [](const State& state) { return state.wait.kind == RoutineWait::Kind::EndOfFrame; });
}

void RoutineScheduler::Compact() {
    // Only drop states nobody is stepping: a nested Step may still hold a reference.
    if (current_) return;
    std::erase_if(states_, [](const auto& state) { return state->finished; });
}

// The awaiting coroutine's handle is not needed, as it already lies below the child on the stack.
// Control returns to Step, which runs the child next.
void Routine::await_suspend(std::coroutine_handle<>) {
    RoutineScheduler* scheduler = RoutineScheduler::Active();
    RoutineScheduler::State* state = scheduler ? scheduler->current_ : nullptr;
    if (!state) {
        // Not inside a scheduled routine: nothing will ever resume the caller.
        Log::Error("Routine awaited outside a running routine");
        return;
    }
    // Moves ownership of the child's frame from the Routine object to the stack.
    state->stack.push_back(Release());
    state->childPushed = true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) {
    RoutineScheduler* scheduler = RoutineScheduler::Active();
    if (!scheduler || !scheduler->current_) {
        Log::Error("Routine wait used outside a running routine");
        return;
    }
    scheduler->Begin(*scheduler->current_, std::move(wait));
}

// These helpers just describe a wait; its deadline is worked out in Begin, when the result is
// awaited.
WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }
WaitAwaiter Seconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::Seconds, seconds, {}}};
}
WaitAwaiter RealSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
WaitAwaiter NextFixedStep() { return {RoutineWait{RoutineWait::Kind::FixedStep, 0, {}}}; }
WaitAwaiter EndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, {}}}; }
WaitAwaiter Until(std::function<bool()> predicate) {
    return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(predicate)}};
}

}  // namespace engine
