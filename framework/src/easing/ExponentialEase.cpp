/*
 * Eases in by powers of two: 0.5 gives 0.03125.
 */
#include "framework/easing/ExponentialEase.h"

#include <cmath>

namespace framework {

float ExponentialEase::Function(float t) const {
    // The formula alone would start at about 0.001, not at zero.
    if (t == 0.0f) return 0.0f;
    return std::exp2(10.0f * (t - 1.0f));
}

}  // namespace framework
