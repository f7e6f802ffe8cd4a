#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// A quarter of a cosine wave.
class SineEase : public EasingFunctionBase {
public:
    float Function(float t) const override;
};

}  // namespace framework
