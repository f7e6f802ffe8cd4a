#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// Doubles every tenth of the run; exactly 0 at the start.
class ExponentialEase : public EasingFunctionBase {
public:
    float Function(float t) const override;
};

}  // namespace framework
