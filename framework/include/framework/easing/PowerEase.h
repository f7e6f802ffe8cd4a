#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// t raised to Power. Power starts at 0, which makes the curve 1 everywhere until it is set.
class PowerEase : public EasingFunctionBase {
public:
    float Power = 0.0f;

    float Function(float t) const override;
};

}  // namespace framework
