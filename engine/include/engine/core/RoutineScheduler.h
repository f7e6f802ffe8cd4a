#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Runs started routines: resumes each at the frame phase its wait names.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    // Starts the routine on the owner; its first step runs inside this call.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // The clock waits are measured against; set by the engine at each frame start.
    void SetNow(uint64_t frame, double time, double realTime);

    // Frame phases.
    void ResumeFrameWaits();
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();

    // The scheduler the awaiters of the running routine report to.
    static RoutineScheduler* Active();

private:
    struct State;
    friend class Routine;
    friend struct WaitAwaiter;

    void Step(State& state);
    void Finish(State& state);
    void Begin(State& state, RoutineWait wait);
    template <class Ready>
    void ResumeWhere(Ready ready);
    void Compact();

    std::vector<std::unique_ptr<State>> states_;
    uint64_t nextId_ = 1;
    State* current_ = nullptr;
    uint64_t frame_ = 0;
    double time_ = 0;
    double realTime_ = 0;
};

}  // namespace engine
