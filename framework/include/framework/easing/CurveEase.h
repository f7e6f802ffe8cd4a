#pragma once

#include "engine/animation/AnimationCurve.h"
#include "framework/easing/EasingFunctionBase.h"

namespace framework {

// Any curve given by keys over the progress from 0 to 1.
class CurveEase : public EasingFunctionBase {
public:
    engine::AnimationCurve Curve;

    float Function(float t) const override;
};

}  // namespace framework
