/*
 * Eases in along a quarter cosine wave: two thirds gives 0.5.
 */
#include "framework/easing/SineEase.h"

#include <cmath>

namespace framework {
namespace {
constexpr float kHalfPi = 1.5707964f;
}

float SineEase::Function(float t) const { return 1.0f - std::cos(t * kHalfPi); }

}  // namespace framework
