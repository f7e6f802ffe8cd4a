/*
 * Shows a swipe by playing one left to right clip and turning or mirroring the hint's own object
 * for the other directions. Play sets isAnimating_ and the clip's last event clears it.
 */
#include "framework/hints/SwipeHandHint.h"

namespace framework {

void SwipeHandHint::Awake() {
    HandHintBase::Awake();
    OnClipEvent("Finished", &SwipeHandHint::Finished);
}

void SwipeHandHint::Init(glm::vec2 from, SwipeDirection direction, bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    Direction = direction;
}

void SwipeHandHint::Play() {
    isAnimating_ = true;
    UpdateInitPosition();
    UpdatePosition(Moved(), InitPosition);
    engine::Transform* own = GetTransform();
    // Undoes the previous play's direction, since each case below sets rotation or scale but not
    // both.
    own->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    own->SetLocalScale(glm::vec3(1.0f));
    switch (Direction) {
        case SwipeDirection::LeftToRight: break;
        // Mirrored, as a half turn would put the hand upside down.
        case SwipeDirection::RightToLeft: own->SetLocalScale({-1.0f, 1.0f, 1.0f}); break;
        case SwipeDirection::BottomToTop: own->SetLocalEulerAngles({0.0f, 0.0f, 90.0f}); break;
        case SwipeDirection::TopToBottom: own->SetLocalEulerAngles({0.0f, 0.0f, -90.0f}); break;
    }
    PlayState("hand_swipe");
}

void SwipeHandHint::Finished() { isAnimating_ = false; }

void SwipeHandHint::Stop() {
    isAnimating_ = false;
    PlayState("Idle");
}

}  // namespace framework
