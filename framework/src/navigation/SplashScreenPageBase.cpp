/*
 * Shows a splash screen for a set time, fades it out and destroys its object. StartHide starts a
 * timer whose end leads to Fade; fade values go out through AnimationTick for subclasses to apply,
 * and events mark the start and finish.
 */
#include "framework/navigation/SplashScreenPageBase.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/DispatcherTimer.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"

namespace framework {

void SplashScreenPageBase::OnStartHideEvent() {
    if (!StartHideEvent.Empty()) StartHideEvent.Raise();
}

void SplashScreenPageBase::OnFinishHideEvent() {
    if (!FinishHideEvent.Empty()) FinishHideEvent.Raise();
}

void SplashScreenPageBase::StartHide(float timeToShow) {
    TimeToShowSeconds = timeToShow;
    StartHide();
}

void SplashScreenPageBase::StartHide() {
    AfterShowTime([this] { Fade(); });
}

// Destroying the timer on its first tick makes this a one-time delay. SplashScreenPage reuses it
// to send the fade through the navigation controller.
void SplashScreenPageBase::AfterShowTime(std::function<void()> then) {
    auto* timer = GetGameObject()->AddComponent<DispatcherTimer>();
    timer->Interval = TimeSpan(TimeToShowSeconds);
    timer->Tick.Subscribe([then](DispatcherTimer* sender) {
        engine::GameObject::Destroy(sender);
        then();
    });
    timer->Begin();
}

void SplashScreenPageBase::Fade() {
    auto animation = std::make_shared<DoubleAnimation>();
    animation->From = 1.0f;
    animation->To = 0.0f;
    animation->Duration = TimeSpan(TimeToDissolutionSeconds);
    animation->Tick.Subscribe([this](float value) { AnimationTick.Raise(value); });
    auto* storyboard = GetGameObject()->AddComponent<Storyboard>();
    storyboard->Children.push_back(animation);
    OnStartHideEvent();
    storyboard->Begin();
    storyboard->Completed.Subscribe([this](Storyboard*) {
        // Listeners are told before FinalizeSpalsh destroys the object, so they can still use it.
        OnFinishHideEvent();
        FinalizeSpalsh();
    });
}

void SplashScreenPageBase::FinalizeSpalsh() { engine::GameObject::Destroy(GetGameObject()); }

}  // namespace framework
