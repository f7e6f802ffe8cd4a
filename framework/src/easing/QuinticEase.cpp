/*
 * Eases in with the fifth power: 0.5 gives 0.03125.
 */
#include "framework/easing/QuinticEase.h"

namespace framework {

float QuinticEase::Function(float t) const { return t * t * t * t * t; }

}  // namespace framework
