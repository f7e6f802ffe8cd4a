#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/application/TimeSpan.h"

namespace framework {

// Counts an interval down on every physics step of its object and raises Tick when it has
// passed, once or repeatedly. Set the fields after adding the component, then Begin().
class DispatcherTimer : public engine::MonoBehaviour {
public:
    // The interval in whole milliseconds, used only when Interval is not positive at Begin.
    int IntervalMilliseconds = 0;
    TimeSpan Interval{0};
    // True while the timer runs.
    bool IsEnabled = false;
    // Tick repeatedly instead of once.
    bool IsLooped = false;
    bool StopOnDisable = true;
    // Remove the component when it is disabled.
    bool DestroyOnDisable = false;
    engine::Event<DispatcherTimer*> Tick;

    // Starts, or restarts from the full interval.
    void Begin();
    // Stops the count; the next Begin starts from the full interval.
    void Stop();

protected:
    // Raises Tick with this timer as the sender.
    virtual void OnTick();

    void FixedUpdate() override;
    void OnDisable() override;

private:
    float currectTimerState_ = 0.0f;  // seconds left until the next tick
};

}  // namespace framework
