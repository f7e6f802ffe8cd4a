#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// t to the fourth.
class QuarticEase : public EasingFunctionBase {
public:
    float Function(float t) const override;
};

}  // namespace framework
