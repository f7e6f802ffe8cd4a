/*
 * Takes the easing from the Curve, whose values are passed on unchanged.
 */
#include "framework/easing/CurveEase.h"

namespace framework {

float CurveEase::Function(float t) const { return Curve.Evaluate(t); }

}  // namespace framework
