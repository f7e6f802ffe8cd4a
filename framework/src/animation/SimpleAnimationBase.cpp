/*
 * Keeps the clock and the easing of an animation. InitAnimation sets the clock, OnTick advances it
 * and raises ticks, and EasedProgress divides it by the duration and eases the result.
 */
#include "framework/animation/SimpleAnimationBase.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/easing/Linear.h"

namespace framework {

SimpleAnimationBase::SimpleAnimationBase() : easingFunction_(std::make_shared<Linear>()) {}

void SimpleAnimationBase::SetEasingFunction(std::shared_ptr<EasingFunctionBase> function) {
    if (!function) {
        engine::Log::Warning("Animation got an empty easing function; using Linear");
        function = std::make_shared<Linear>();
    }
    easingFunction_ = std::move(function);
}

void SimpleAnimationBase::InitAnimation() {
    durationSec_ = static_cast<float>(Duration.count());
    // The clock starts at the begin time: from -2 it stays silent until two seconds have been
    // added, while a positive value starts part-way through.
    timeStateSec_ = static_cast<float>(BeginTime.count());
}

void SimpleAnimationBase::OnTick(float timeDelta) {
    timeStateSec_ += timeDelta;
    if (timeStateSec_ < 0.0f) return;
    // Without a listener the value is not computed, so such an animation never ends.
    if (!HasTickSubscribers()) return;
    RaiseTick();
}

float SimpleAnimationBase::EasedProgress() const {
    return easingFunction_->FunctionAndMode(timeStateSec_ / durationSec_);
}

void SimpleAnimationBase::EndRun() {
    IsEnabled = false;
    timeStateSec_ = 0.0f;
}

}  // namespace framework
