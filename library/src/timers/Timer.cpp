/*
 * Runs a count up or a countdown on a FrameTimer borrowed from TimersFactory and passes its events
 * on to this object's own subscribers. Each Start first calls Stop, so one Timer drives at most
 * one run. When a run ends, the borrowed timer is let go before subscribers hear of it, and the
 * optional callback comes last.
 */
#include "library/timers/Timer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "library/timers/TimersFactory.h"

namespace library {

// The borrowed timer may outlive this object, so its subscriptions to this must be removed here.
Timer::~Timer() { Stop(); }

float Timer::TimeLeft() const { return frameTimer_ ? frameTimer_->TimeLeft() : 0.0f; }

float Timer::TimeSpent() const { return frameTimer_ ? frameTimer_->TimeSpent() : 0.0f; }

void Timer::Start() {
    Stop();
    if (!Borrow()) return;
    frameTimer_->StartTimer();
    // CountUp raises nothing until a frame has passed, so subscribing after the start misses no
    // value.
    frameTimer_->Elapsed.Subscribe(this, &Timer::OnFrameTimerElapsed);
}

void Timer::Start(float delay, std::function<void()> onFinished) {
    Start(delay, DEFAULT_STEP, std::move(onFinished));
}

void Timer::Start(float delay, float step, std::function<void()> onFinished) {
    Stop();
    if (!Borrow()) return;
    frameTimer_->Finished.Subscribe(this, &Timer::OnFrameTimerFinished);
    onFinished_ = std::move(onFinished);
    if (delay > 0.0f) {
        // Must come before StartTimer, because the countdown raises the full delay as its first
        // value.
        frameTimer_->Elapsed.Subscribe(this, &Timer::OnFrameTimerElapsed);
        // The step is raised to at least DEFAULT_STEP, since a step of zero would never bring the
        // countdown to its end.
        frameTimer_->StartTimer(delay, std::max(step, DEFAULT_STEP));
    } else {
        // A delay of zero or less finishes inside this call. The borrowed timer was never
        // activated, so it simply stays free.
        OnFrameTimerFinished();
    }
}

void Timer::Stop() {
    if (FrameTimer* timer = frameTimer_.Get()) timer->StopTimer();
    ClearFrameTimer();
    onFinished_ = nullptr;
    ++stops_;
}

bool Timer::Borrow() {
    frameTimer_ = TimersFactory::Instance().FreeFrameTimer();
    if (frameTimer_) return true;
    engine::Log::Error("Timer: can't start due to null mono timer!");
    return false;
}

void Timer::OnFrameTimerFinished() {
    // Letting go first means that a handler calling Start or Stop cannot stop the frame timer that
    // is still finishing its routine.
    ClearFrameTimer();
    // The callback is taken before Finished is raised: a handler that starts a new run
    // hands that run its own callback, which must wait for that run's end.
    std::function<void()> callback = std::exchange(onFinished_, nullptr);
    uint64_t stopsBefore = stops_;
    Finished.Raise();
    // Start and Stop both raise stops_, so if a Finished handler called either, the count differs
    // and the old callback is dropped.
    if (callback && stops_ == stopsBefore) callback();
}

void Timer::OnFrameTimerElapsed(float value) { Elapsed.Raise(value); }

void Timer::ClearFrameTimer() {
    if (FrameTimer* timer = frameTimer_.Get()) {
        timer->Finished.Unsubscribe(this, &Timer::OnFrameTimerFinished);
        timer->Elapsed.Unsubscribe(this, &Timer::OnFrameTimerElapsed);
    }
    frameTimer_ = nullptr;
}

}  // namespace library
