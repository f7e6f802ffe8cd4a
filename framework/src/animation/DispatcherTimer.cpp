#include "framework/animation/DispatcherTimer.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace framework {

void DispatcherTimer::Begin() {
    IsEnabled = true;
    if (Interval.count() <= 0 && IntervalMilliseconds > 0) {
        Interval = std::chrono::milliseconds(IntervalMilliseconds);
    }
    currectTimerState_ = static_cast<float>(Interval.count());
}

void DispatcherTimer::Stop() { IsEnabled = false; }

void DispatcherTimer::OnTick() {
    if (!Tick.Empty()) Tick.Raise(this);
}

void DispatcherTimer::FixedUpdate() {
    if (!IsEnabled) return;
    currectTimerState_ -= engine::Time::FixedDeltaTime();
    if (currectTimerState_ >= 0.0f) return;
    // The overshoot is dropped: a looped timer counts each interval from its own tick.
    currectTimerState_ = static_cast<float>(Interval.count());
    OnTick();
    // Applied after the handlers, so a one-shot timer that a handler begins again still stops.
    if (!IsLooped) IsEnabled = false;
}

void DispatcherTimer::OnDisable() {
    if (StopOnDisable) IsEnabled = false;
    if (DestroyOnDisable) engine::GameObject::Destroy(this);
}

}  // namespace framework
