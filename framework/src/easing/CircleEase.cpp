/*
 * Eases in along a quarter circle: 0.6 gives 0.2. Needs t within -1 to 1.
 */
#include "framework/easing/CircleEase.h"

#include <cmath>

namespace framework {

float CircleEase::Function(float t) const { return 1.0f - std::sqrt(1.0f - t * t); }

}  // namespace framework
