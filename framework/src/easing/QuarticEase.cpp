/*
 * Eases in with the fourth power: 0.5 gives 0.0625.
 */
#include "framework/easing/QuarticEase.h"

namespace framework {

float QuarticEase::Function(float t) const { return t * t * t * t; }

}  // namespace framework
