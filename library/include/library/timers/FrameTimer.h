#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace library {

// The component that drives one Timer run from a pooled object of its own (see
// TimersFactory). It is busy while its object is active and free while it is inactive.
class FrameTimer : public engine::MonoBehaviour {
public:
    // Raised when a countdown reaches zero, before the object goes inactive.
    engine::Event<> Finished;
    // Seconds left of a countdown, or seconds spent by a count-up.
    engine::Event<float> Elapsed;

    float TimeLeft() const { return timeLeft_; }
    float TimeSpent() const { return timeSpent_; }

    // Count-up: reports the time spent every frame until stopped.
    void StartTimer();
    // Countdown of `delay` seconds, reported every `step` seconds.
    void StartTimer(float delay, float step);
    // Ends the run silently and frees the timer.
    void StopTimer();

private:
    engine::Routine CountUp();
    engine::Routine CountDown(float delay, float step);

    float timeLeft_ = 0.0f;
    float timeSpent_ = 0.0f;
};

}  // namespace library
