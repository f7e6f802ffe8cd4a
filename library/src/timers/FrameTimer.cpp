#include "library/timers/FrameTimer.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace library {

void FrameTimer::StartTimer() {
    GetGameObject()->SetActive(true);
    StartRoutine(CountUp());
}

void FrameTimer::StartTimer(float delay, float step) {
    GetGameObject()->SetActive(true);
    StartRoutine(CountDown(delay, step));
}

void FrameTimer::StopTimer() {
    StopAllRoutines();
    timeLeft_ = 0.0f;
    timeSpent_ = 0.0f;
    GetGameObject()->SetActive(false);
}

engine::Routine FrameTimer::CountUp() {
    timeSpent_ = 0.0f;
    // Waiting one frame is waiting the frame's duration; a timed wait of that length can
    // round up to two frames and make the count run slow.
    for (;;) {
        co_await engine::NextFrame();
        timeSpent_ += engine::Time::DeltaTime();
        Elapsed.Raise(timeSpent_);
    }
}

engine::Routine FrameTimer::CountDown(float delay, float step) {
    timeLeft_ = delay;
    Elapsed.Raise(timeLeft_);
    // Each step falls due a whole number of steps after the start: a wait ends on the first
    // frame at or after its time, and measured from there the overruns would add up.
    double due = engine::Time::TimeSinceStart();
    for (;;) {
        due += step;
        co_await engine::Seconds(due - engine::Time::TimeSinceStart());
        // Single precision on purpose: the number of steps follows from float subtraction.
        timeLeft_ -= step;
        if (timeLeft_ <= 0.0f) break;
        Elapsed.Raise(timeLeft_);
    }
    timeLeft_ = 0.0f;
    Elapsed.Raise(0.0f);
    Finished.Raise();
    // Only now is the timer free: a Finished handler that starts a new run gets another one.
    GetGameObject()->SetActive(false);
}

}  // namespace library
