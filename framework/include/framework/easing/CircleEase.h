#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// A quarter circle.
class CircleEase : public EasingFunctionBase {
public:
    float Function(float t) const override;
};

}  // namespace framework
