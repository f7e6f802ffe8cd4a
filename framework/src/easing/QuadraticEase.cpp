/*
 * Eases in with the square: 0.5 gives 0.25.
 */
#include "framework/easing/QuadraticEase.h"

namespace framework {

float QuadraticEase::Function(float t) const { return t * t; }

}  // namespace framework
