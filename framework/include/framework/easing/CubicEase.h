#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// t cubed.
class CubicEase : public EasingFunctionBase {
public:
    float Function(float t) const override;
};

}  // namespace framework
