#include "framework/animation/QuaternionAnimation.h"

namespace framework {

QuaternionAnimation::QuaternionAnimation() {
    From = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    To = From;
}

glm::quat QuaternionAnimation::Interpolate(float easedProgress) const {
    // glm's slerp does not clamp the progress; close rotations fall back to a linear mix,
    // which needs normalising.
    return glm::normalize(glm::slerp(From, To, easedProgress));
}

}  // namespace framework
