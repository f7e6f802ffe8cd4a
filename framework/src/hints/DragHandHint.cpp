/*
 * Shows a hand that presses at a start point, drags an object to a target and lets go. Play places
 * hand and object and triggers the press clip; that clip's event calls Taken, which starts the
 * move, and the end of the move triggers the unpress clip and, if asked for, sends the object
 * back. The clip's last event clears isAnimating_, so the animator and the storyboard take turns
 * in driving one play.
 */
#include "framework/hints/DragHandHint.h"

namespace framework {

void DragHandHint::Awake() {
    HandHintBase::Awake();
    OnClipEvent("Taken", &DragHandHint::Taken);
    OnClipEvent("VisualUnpressed", &DragHandHint::VisualUnpressed);
    OnClipEvent("UnpressFinished", &DragHandHint::UnpressFinished);
}

void DragHandHint::Init(glm::vec2 from, glm::vec2 to, std::chrono::duration<double> movingTime,
                        engine::Transform* objectToMove, bool needMoveBack,
                        std::chrono::duration<double> movingBackTime, glm::vec2 attachPointOffset,
                        bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    TargetPosition = to;
    ObjectToMove = objectToMove;
    MovingTimeSeconds = static_cast<float>(movingTime.count());
    NeedMoveObjectBack = needMoveBack;
    MovingBackTimeSeconds = static_cast<float>(movingBackTime.count());
    AttachPointOffset = attachPointOffset;
}

void DragHandHint::Init(glm::vec2 from, glm::vec2 to, std::chrono::duration<double> movingTime,
                        engine::Transform* objectToMove, bool needMoveBack,
                        std::chrono::duration<double> movingBackTime, bool isLocalPosition) {
    Init(from, to, movingTime, objectToMove, needMoveBack, movingBackTime, glm::vec2(0.0f),
         isLocalPosition);
}

void DragHandHint::Init(glm::vec2 from, glm::vec2 to, std::chrono::duration<double> movingTime,
                        engine::Transform* objectToMove, bool isLocalPosition) {
    Init(from, to, movingTime, objectToMove, false, std::chrono::duration<double>(0.0),
         glm::vec2(0.0f), isLocalPosition);
}

// Without a target object the position given to Init stays in use. _targetObject remembers which
// object was read last, so Update notices an exchanged target, while one that merely moves is read
// again at the next Play.
void DragHandHint::UpdateTargetPosition() {
    engine::Transform* target = TargetObject.Get();
    if (!target) return;
    glm::vec3 at = target->Position();
    TargetPosition = {at.x, at.y};
    _targetObject = target;
}

void DragHandHint::Update() {
    HandHintBase::Update();
    if (TargetObject.Get() != _targetObject.Get()) UpdateTargetPosition();
}

void DragHandHint::Play() {
    isAnimating_ = true;
    UpdateTargetPosition();
    UpdateInitPosition();
    UpdatePosition(Moved(), InitPosition + AttachPointOffset);
    // Also fetches back an object that an earlier play left at the target.
    UpdatePosition(ObjectToMove.Get(), InitPosition);
    if (engine::Animator* animator = StateMachine.Get()) animator->SetTrigger("Press");
}

void DragHandHint::Taken() {
    // The storyboard's callbacks may run after the hint is destroyed, so they hold a Ref and check
    // it instead of using this.
    engine::Ref<DragHandHint> self(this);
    Move(
        _movingStoryboard, InitPosition, TargetPosition, MovingTimeSeconds,
        [self](glm::vec2 at) {
            DragHandHint* hint = self.Get();
            if (!hint) return;
            hint->UpdatePosition(hint->Moved(), at + hint->AttachPointOffset);
            hint->UpdatePosition(hint->ObjectToMove.Get(), at);
        },
        [self] {
            DragHandHint* hint = self.Get();
            if (!hint) return;
            // Cleared before MoveObjectBack, whose Move would otherwise call Stop on the
            // storyboard that is just completing.
            hint->_movingStoryboard = nullptr;  // this move has ended
            if (engine::Animator* animator = hint->StateMachine.Get())
                animator->SetTrigger("Unpress");
            if (hint->NeedMoveObjectBack && hint->ObjectToMove) hint->MoveObjectBack();
        });
    OnPressed();
}

// Moves the object alone; the hand stays at the target for its unpress clip. Sharing
// _movingStoryboard lets Stop end this move too. No end callback is needed, as UnpressFinished
// ends the play.
void DragHandHint::MoveObjectBack() {
    engine::Ref<engine::Transform> object = ObjectToMove;
    engine::Ref<DragHandHint> self(this);
    Move(
        _movingStoryboard, TargetPosition, InitPosition, MovingBackTimeSeconds,
        [self, object](glm::vec2 at) {
            if (DragHandHint* hint = self.Get()) hint->UpdatePosition(object.Get(), at);
        },
        nullptr);
}

void DragHandHint::VisualUnpressed() { OnUnpressed(); }

void DragHandHint::UnpressFinished() { isAnimating_ = false; }

void DragHandHint::Stop() {
    isAnimating_ = false;
    StopMove(_movingStoryboard);
    if (engine::Animator* animator = StateMachine.Get()) {
        // A trigger still pending would set off a transition later: Press would lead straight out
        // of the Idle state played here.
        animator->ResetTrigger("Press");
        animator->ResetTrigger("Unpress");
        animator->Play("Idle");
    }
    OnStopped();
}

void DragHandHint::OnPressed() {
    if (Onpressed) Onpressed();
}

void DragHandHint::OnUnpressed() {
    if (Unpressed) Unpressed();
}

void DragHandHint::OnStopped() {
    if (Stopped) Stopped();
}

}  // namespace framework
