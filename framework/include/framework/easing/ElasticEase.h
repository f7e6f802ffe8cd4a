#pragma once

#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// A spring that swings with growing amplitude; exactly 1 at the end.
class ElasticEase : public EasingFunctionBase {
public:
    float Function(float t) const override;
};

}  // namespace framework
