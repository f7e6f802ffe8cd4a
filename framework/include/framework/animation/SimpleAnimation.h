#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "framework/animation/SimpleAnimationBase.h"

namespace framework {

// An animation of a value of type TValue from From to To. Each frame's value goes to the
// Tick subscribers; the last tick of a run carries To exactly. Values are not clamped, so
// an ease that overshoots carries the value past To.
template <class TValue>
class SimpleAnimation : public SimpleAnimationBase {
public:
    TValue From{};
    TValue To{};
    engine::Event<TValue> Tick;

    // An animation whose Duration is shorter than its BeginTime does not run.
    void InitAnimation() override {
        SimpleAnimationBase::InitAnimation();
        IsEnabled = durationSec_ >= static_cast<float>(BeginTime.count());
    }

protected:
    // The value at an eased progress (0 at From, 1 at To).
    virtual TValue Interpolate(float easedProgress) const = 0;

    // The value for the current clock. At the end of a run it is To; an auto-reversing run
    // then turns round (once, or for ever with RepeatForever) and its clock starts over,
    // dropping the time past the end.
    TValue InternalTick() {
        if (!RunIsOver()) return Interpolate(EasedProgress());
        TValue last = To;
        if (AutoReverse) {
            std::swap(From, To);
            InitAnimation();
            if (!RepeatForever) AutoReverse = false;
        } else {
            EndRun();
        }
        return last;
    }

    bool HasTickSubscribers() const override { return !Tick.Empty(); }
    void RaiseTick() override { Tick.Raise(InternalTick()); }
};

}  // namespace framework
