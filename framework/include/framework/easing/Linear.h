#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// The identity: constant speed.
class Linear : public EasingFunctionBase {
public:
    float Function(float t) const override;
};

}  // namespace framework
