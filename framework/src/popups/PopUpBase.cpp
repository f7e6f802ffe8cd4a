#include "framework/popups/PopUpBase.h"

#include <chrono>
#include <memory>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"
#include "framework/easing/BackEase.h"
#include "framework/popups/TouchGuard.h"

namespace framework {

bool PopUpBase::AnimateOpenClose = true;

void PopUpBase::Awake() {
    bool animated = AnimateOpenClose && ObjectForOpenCloseAnimation();
    // The veil starts where the fly-in starts, or fully shown when nothing flies.
    EnableDisableAnimationTick.Raise(animated ? 0.0f : 1.0f);
    if (animated) StartRoutine(AnimateOpenRoutine());
}

engine::Routine PopUpBase::AnimateOpenRoutine() {
    engine::Transform* object = ObjectForOpenCloseAnimation();
    if (!object) co_return;
    // Hidden for the frame of its creation, so it is never seen in its resting place first.
    _hiddenForOpening = object->GetGameObject();
    _hiddenForOpening->SetActive(false);
    co_await engine::EndOfFrame();
    if (!_hiddenForOpening) co_return;  // a close came first
    RevealHiddenObject();
    engine::Transform* still = ObjectForOpenCloseAnimation();
    if (AnimateOpenClose && still) AnimateOpen(still);
}

void PopUpBase::OnEnable() {
    // Every touch on the pop-up is caught while it opens: a fly-in's length, or the guard time.
    bool flies = AnimateOpenClose && ObjectForOpenCloseAnimation();
    StartRoutine(TouchGuard::Cover(GetTransform(), flies ? AnimationSeconds : TouchGuardSeconds));
}

void PopUpBase::RevealHiddenObject() {
    if (engine::GameObject* hidden = _hiddenForOpening.Get()) hidden->SetActive(true);
    _hiddenForOpening = nullptr;
}

float PopUpBase::FlightHeight() const {
    float scale = GetTransform()->LocalScale().y;
    float height = static_cast<float>(engine::Screen::Height());
    return scale != 0.0f ? height / scale : height;
}

Storyboard* PopUpBase::Fly(engine::Transform* objectToMove, float from, float to, bool closing) {
    engine::Ref<engine::Transform> moving(objectToMove);
    objectToMove->SetLocalPosition({objectToMove->LocalPosition().x, from, 0.0f});

    // One ease for both, so the veil fades exactly in step with the flight.
    auto ease = std::make_shared<BackEase>();
    ease->Amplitude = closing ? 1.0f : 1.70158f;
    ease->SetEasingMode(closing ? EasingMode::EaseIn : EasingMode::EaseOut);
    auto flight = std::make_shared<DoubleAnimation>();
    flight->From = from;
    flight->To = to;
    flight->Duration = std::chrono::duration<double>(AnimationSeconds);
    flight->SetEasingFunction(ease);
    flight->Tick.Subscribe([moving](float y) {
        if (engine::Transform* t = moving.Get())
            t->SetLocalPosition({t->LocalPosition().x, y, 0.0f});
    });
    auto progress = std::make_shared<DoubleAnimation>();
    progress->From = 0.0f;
    progress->To = 1.0f;
    progress->Duration = flight->Duration;
    progress->SetEasingFunction(ease);
    progress->Tick.Subscribe([this, closing](float value) {
        EnableDisableAnimationTick.Raise(closing ? 1.0f - value : value);
    });

    auto* storyboard = GetGameObject()->AddComponent<Storyboard>();
    storyboard->Children = {flight, progress};
    storyboard->Begin();
    return storyboard;
}

void PopUpBase::AnimateOpen(engine::Transform* objectToMove) {
    if (!objectToMove) return;
    _openStoryboard = Fly(objectToMove, FlightHeight(), 0.0f, false);
}

void PopUpBase::AnimateClose(engine::Transform* objectToMove, std::function<void()> onComplete) {
    if (!objectToMove) {
        if (onComplete) onComplete();
        return;
    }
    // A close during the fly-in takes over from it.
    if (Storyboard* opening = _openStoryboard.Get()) opening->Stop();
    Storyboard* closing = Fly(objectToMove, 0.0f, -FlightHeight(), true);
    closing->Completed.Subscribe([onComplete = std::move(onComplete)](Storyboard*) {
        if (onComplete) onComplete();
    });
}

void PopUpBase::Close(std::function<void()> onComplete) {
    if (IsClosing()) {
        // Already on its way out: the later step runs after the earlier one.
        auto earlier = std::move(_onPopupDestroy);
        _onPopupDestroy = [earlier = std::move(earlier), later = std::move(onComplete)] {
            earlier();
            if (later) later();
        };
        return;
    }
    // Never empty while closing, so IsClosing() holds until the step has run.
    _onPopupDestroy = std::move(onComplete);
    if (!_onPopupDestroy) _onPopupDestroy = [] {};
    RevealHiddenObject();
    engine::Transform* object = ObjectForOpenCloseAnimation();
    if (AnimateOpenClose && object && IsActiveAndEnabled()) {
        DisableTouches();
        AnimateClose(object, [this] { RunCloseCompletion(); });
    } else {
        RunCloseCompletion();
    }
}

void PopUpBase::RunCloseCompletion() {
    // Taken out first: the step usually switches the pop-up off, which would run it again.
    auto step = std::move(_onPopupDestroy);
    _onPopupDestroy = nullptr;
    if (step) step();
}

void PopUpBase::OnDisable() {
    RevealHiddenObject();
    RunCloseCompletion();
}

void PopUpBase::OnClosedEvent() { ClosedEvent.Raise(); }

void PopUpBase::OnDestroy() { OnClosedEvent(); }

}  // namespace framework
