/*
 * Builds four easing modes from one ease-in function by mirroring it and joining halves.
 */
#include "framework/easing/EasingModes.h"

namespace framework {

float EasingModes::EaseIn(float p, const Function& f) { return f(p); }

float EasingModes::EaseOut(float p, const Function& f) { return 1.0f - f(1.0f - p); }

float EasingModes::EaseInOut(float p, const Function& f) {
    // With f(t) = t * t, 0.25 gives 0.125 and 0.75 gives 0.875.
    if (p < 0.5f) return 0.5f * EaseIn(2.0f * p, f);
    return 0.5f * EaseOut(2.0f * (p - 0.5f), f) + 0.5f;
}

float EasingModes::EaseOutIn(float p, const Function& f) {
    // With the same f, 0.25 gives 0.375 and 0.75 gives 0.625.
    if (p < 0.5f) return 0.5f * EaseOut(2.0f * p, f);
    return 0.5f * EaseIn(2.0f * (p - 0.5f), f) + 0.5f;
}

}  // namespace framework
