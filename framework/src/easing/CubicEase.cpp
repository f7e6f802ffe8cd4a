/*
 * Eases in with the third power: 0.5 gives 0.125.
 */
#include "framework/easing/CubicEase.h"

namespace framework {

float CubicEase::Function(float t) const { return t * t * t; }

}  // namespace framework
