#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// Pulls back below 0 before it moves on; Amplitude sets how far.
class BackEase : public EasingFunctionBase {
public:
    float Amplitude = 1.70158f;

    float Function(float t) const override;
};

}  // namespace framework
