/*
 * Shows a hand that appears at a start point, moves to a target and taps there. Play starts the
 * first clip, its event calls Appeared to start the move, and the end of the move plays the taps,
 * whose last event clears isAnimating_.
 */
#include "framework/hints/TapHandHint.h"

namespace framework {

void TapHandHint::Awake() {
    HandHintBase::Awake();
    OnClipEvent("Appeared", &TapHandHint::Appeared);
    OnClipEvent("Finished", &TapHandHint::Finished);
}

void TapHandHint::Init(glm::vec2 from, glm::vec2 to, std::chrono::duration<double> movingTime,
                       bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    TargetPosition = to;
    MovingTimeSeconds = static_cast<float>(movingTime.count());
}

void TapHandHint::UpdateTargetPosition() {
    engine::Transform* target = TargetObject.Get();
    if (!target) return;
    glm::vec3 at = target->Position();
    TargetPosition = {at.x, at.y};
    _targetObject = target;
}

void TapHandHint::Update() {
    HandHintBase::Update();
    if (TargetObject.Get() != _targetObject.Get()) UpdateTargetPosition();
}

void TapHandHint::Play() {
    isAnimating_ = true;
    // Both points are read before the move begins, as Appeared hands their values to Move; a
    // target exchanged during the move counts from the next play.
    UpdateTargetPosition();
    UpdateInitPosition();
    UpdatePosition(Moved(), InitPosition);
    PlayState("hand_Appears");
}

void TapHandHint::Appeared() {
    // The callbacks check this Ref because the hint may be gone when they run.
    engine::Ref<TapHandHint> self(this);
    Move(
        _moveStoryboard, InitPosition, TargetPosition, MovingTimeSeconds,
        [self](glm::vec2 at) {
            if (TapHandHint* hint = self.Get()) hint->UpdatePosition(hint->Moved(), at);
        },
        [self] {
            if (TapHandHint* hint = self.Get()) hint->PlayState("hand_Taps");
        });
}

void TapHandHint::Finished() { isAnimating_ = false; }

void TapHandHint::Stop() {
    isAnimating_ = false;
    StopMove(_moveStoryboard);
    PlayState("hand_Idle");
}

}  // namespace framework
