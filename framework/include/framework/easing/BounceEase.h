#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// Bounces like a dropped ball: at the start in mode EaseIn, into the end in mode EaseOut.
class BounceEase : public EasingFunctionBase {
public:
    float Function(float t) const override;

private:
    // The bounces of a ball falling onto 1, at u = 1 - t.
    static float Bounce(float u);
};

}  // namespace framework
