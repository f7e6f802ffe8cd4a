#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "library/timers/FrameTimer.h"

namespace library {

// A countdown that reports the time left at a fixed step and then completes once, or a
// count-up stopwatch that reports the time spent every frame until stopped. It runs on a
// pooled FrameTimer rather than on its owner's object, so it keeps running while the
// owner is inactive; an owner that must not be called back after it is gone stops it
// (destroying the Timer does so).
class Timer {
public:
    static constexpr float DEFAULT_STEP = 0.1f;  // also the smallest step allowed

    // Raised when a countdown completes; never by Stop.
    engine::Event<> Finished;
    // The seconds left of a countdown, or the seconds spent by a count-up.
    engine::Event<float> Elapsed;

    Timer() = default;
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool IsRunning() const { return static_cast<bool>(frameTimer_); }
    float TimeLeft() const;
    float TimeSpent() const;

    // Count-up run; it never completes by itself.
    void Start();
    // Countdown of `delay` seconds, reported every `step` seconds (at least DEFAULT_STEP).
    // On completion raises Finished, then calls `onFinished`. A delay of zero or less
    // completes at once, inside this call. Any run in progress ends silently first.
    void Start(float delay, std::function<void()> onFinished);
    void Start(float delay, float step, std::function<void()> onFinished);
    // Ends the current run at once, silently; nothing happens on an idle timer.
    void Stop();

private:
    // Borrows a free FrameTimer; logs and returns false when there is none.
    bool Borrow();
    void OnFrameTimerFinished();
    void OnFrameTimerElapsed(float value);
    void ClearFrameTimer();

    std::function<void()> onFinished_;
    engine::Ref<FrameTimer> frameTimer_;
    // Counts stops, so a completion can tell whether its Finished handlers restarted or
    // stopped the timer.
    uint64_t stops_ = 0;
};

}  // namespace library
