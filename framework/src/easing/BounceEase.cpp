#include "framework/easing/BounceEase.h"

namespace framework {
namespace {
constexpr float kStrength = 7.5625f;
}

float BounceEase::Function(float t) const { return 1.0f - Bounce(1.0f - t); }

float BounceEase::Bounce(float u) {
    if (u < 0.36363637f) return kStrength * u * u;
    if (u < 0.72727275f) {
        float d = u - 0.54545456f;
        return kStrength * d * d + 0.75f;
    }
    // Compared in double precision: the float nearest 10/11 would move this boundary.
    if (static_cast<double>(u) < 0.9090909090909091) {
        float d = u - 0.8181818f;
        return kStrength * d * d + 0.9375f;
    }
    float d = u - 0.95454544f;
    return kStrength * d * d + 0.984375f;
}

}  // namespace framework
