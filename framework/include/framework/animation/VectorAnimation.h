#pragma once

#include <glm/glm.hpp>

#include "framework/animation/SimpleAnimation.h"

namespace framework {

// An animation of a number or a vector, interpolated straight from From to To.
template <class TValue>
class VectorAnimation : public SimpleAnimation<TValue> {
public:
    void InitAnimation() override {
        SimpleAnimation<TValue>::InitAnimation();
        deltaValue_ = this->To - this->From;
    }

protected:
    TValue Interpolate(float easedProgress) const override {
        return this->From + easedProgress * deltaValue_;
    }

private:
    TValue deltaValue_{};
};

using DoubleAnimation = VectorAnimation<float>;
using Vector2Animation = VectorAnimation<glm::vec2>;
using Vector3Animation = VectorAnimation<glm::vec3>;
using Vector4Animation = VectorAnimation<glm::vec4>;

}  // namespace framework
