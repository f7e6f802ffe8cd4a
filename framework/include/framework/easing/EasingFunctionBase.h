#pragma once

#include "framework/easing/EasingMode.h"

namespace framework {

// Maps the progress of an animation run, from 0 to 1, to the eased progress.
class EasingFunctionBase {
public:
    virtual ~EasingFunctionBase() = default;

    // The curve itself, for a progress t.
    virtual float Function(float t) const = 0;
    // The curve applied in the current mode.
    float FunctionAndMode(float timeProgress) const;

    EasingMode GetEasingMode() const { return easingMode_; }
    // A value outside the enumeration is logged and leaves the mode unchanged.
    void SetEasingMode(EasingMode mode);

private:
    EasingMode easingMode_ = EasingMode::EaseIn;
};

}  // namespace framework
