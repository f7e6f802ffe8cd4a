/*
 * Applies the chosen easing mode to the curve that a subclass supplies through Function.
 * Subclasses define just the ease-in shape; EasingModes derives the other modes from it.
 */
#include "framework/easing/EasingFunctionBase.h"

#include "engine/core/Log.h"
#include "framework/easing/EasingModes.h"

namespace framework {

float EasingFunctionBase::FunctionAndMode(float timeProgress) const {
    EasingModes::Function function = [this](float t) { return Function(t); };
    switch (easingMode_) {
        case EasingMode::EaseOut: return EasingModes::EaseOut(timeProgress, function);
        case EasingMode::EaseInOut: return EasingModes::EaseInOut(timeProgress, function);
        case EasingMode::EaseOutIn: return EasingModes::EaseOutIn(timeProgress, function);
        // Leaves the switch for the return below, which also covers a value outside the enum.
        case EasingMode::EaseIn: break;
    }
    return EasingModes::EaseIn(timeProgress, function);
}

void EasingFunctionBase::SetEasingMode(EasingMode mode) {
    // A number cast to the enum may match no mode, so only the listed ones are stored.
    switch (mode) {
        case EasingMode::EaseIn:
        case EasingMode::EaseOut:
        case EasingMode::EaseInOut:
        case EasingMode::EaseOutIn: easingMode_ = mode; return;
    }
    engine::Log::Warning("Easing mode {0} is unknown; the mode stays as it was",
                         static_cast<int>(mode));
}

}  // namespace framework
