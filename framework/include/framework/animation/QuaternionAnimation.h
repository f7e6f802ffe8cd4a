#pragma once

#include <glm/gtc/quaternion.hpp>

#include "framework/animation/SimpleAnimation.h"

namespace framework {

// A rotation turned by spherical interpolation from From to To; an overshooting ease turns
// it past To.
class QuaternionAnimation : public SimpleAnimation<glm::quat> {
public:
    QuaternionAnimation();

protected:
    glm::quat Interpolate(float easedProgress) const override;
};

}  // namespace framework
