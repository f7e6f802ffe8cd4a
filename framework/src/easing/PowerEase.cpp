/*
 * Eases in with a configurable exponent: with Power 2, 0.5 gives 0.25.
 */
#include "framework/easing/PowerEase.h"

#include <cmath>

namespace framework {

float PowerEase::Function(float t) const { return std::pow(t, Power); }

}  // namespace framework
