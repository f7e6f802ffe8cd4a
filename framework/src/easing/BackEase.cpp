/*
 * Eases in by pulling back first: with Amplitude 1, 0.25 gives -0.03125.
 */
#include "framework/easing/BackEase.h"

namespace framework {

float BackEase::Function(float t) const { return t * t * ((Amplitude + 1.0f) * t - Amplitude); }

}  // namespace framework
