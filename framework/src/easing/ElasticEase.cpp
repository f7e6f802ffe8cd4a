#include "framework/easing/ElasticEase.h"

#include <cmath>

namespace framework {
namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kPeriod = 0.3f;
constexpr float kShift = kPeriod / 4.0f;  // starts the swing at a crest
}  // namespace

float ElasticEase::Function(float t) const {
    if (t == 1.0f) return 1.0f;
    return -(std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - kShift) * kTwoPi / kPeriod));
}

}  // namespace framework
