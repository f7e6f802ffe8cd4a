#pragma once

#include <functional>

namespace framework {

// The four ways to apply an easing function f to a progress p in [0, 1].
class EasingModes {
public:
    using Function = std::function<float(float)>;

    // f(p).
    static float EaseIn(float p, const Function& f);
    // 1 - f(1 - p): the curve mirrored, so it eases into the end.
    static float EaseOut(float p, const Function& f);
    // EaseIn over the first half, EaseOut over the second.
    static float EaseInOut(float p, const Function& f);
    // EaseOut over the first half, EaseIn over the second.
    static float EaseOutIn(float p, const Function& f);
};

}  // namespace framework
