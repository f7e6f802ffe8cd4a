/*
 * A slow-starting easing curve, offered through the common easing base.
 */
#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// t squared.
class QuadraticEase : public EasingFunctionBase {
public:
    // For example, 0.5 gives 0.25.
    float Function(float t) const override;
};

}  // namespace framework
