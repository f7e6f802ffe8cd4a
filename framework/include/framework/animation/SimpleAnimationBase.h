#pragma once

#include <memory>

#include "framework/application/TimeSpan.h"
#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// A value animated over time by a Storyboard, which calls OnTick once a frame while the
// animation IsEnabled. The typed value and its Tick event live in SimpleAnimation<TValue>.
class SimpleAnimationBase {
public:
    SimpleAnimationBase();
    virtual ~SimpleAnimationBase() = default;

    // At the end, run once more from To back to From.
    bool AutoReverse = false;
    // Where the animation's clock starts: a negative time delays the start, a positive one
    // starts that far into the run.
    TimeSpan BeginTime{0};
    // The length of one run.
    TimeSpan Duration{0};
    // True while the animation runs.
    bool IsEnabled = false;
    // Together with AutoReverse: back and forth without end.
    bool RepeatForever = false;

    const std::shared_ptr<EasingFunctionBase>& EasingFunction() const { return easingFunction_; }
    // An empty function is logged and replaced by Linear.
    void SetEasingFunction(std::shared_ptr<EasingFunctionBase> function);

    // Prepares a run: the clock starts at BeginTime.
    virtual void InitAnimation();
    // Advances the clock and, once it has started and someone listens, reports the value.
    void OnTick(float timeDelta);

protected:
    virtual bool HasTickSubscribers() const = 0;
    // Computes the current value and hands it to the Tick subscribers.
    virtual void RaiseTick() = 0;

    // Whether the clock has reached the end of the run.
    bool RunIsOver() const { return timeStateSec_ >= durationSec_; }
    float EasedProgress() const;
    // Stops the animation after its last value.
    void EndRun();

    float durationSec_ = 0.0f;
    float timeStateSec_ = 0.0f;

private:
    std::shared_ptr<EasingFunctionBase> easingFunction_;
};

}  // namespace framework
