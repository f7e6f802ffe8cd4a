#pragma once

namespace framework {

// How an easing function is applied over a run: as it is, mirrored, or in two halves.
enum class EasingMode { EaseIn = 0, EaseOut = 1, EaseInOut = 2, EaseOutIn = 3 };

}  // namespace framework
