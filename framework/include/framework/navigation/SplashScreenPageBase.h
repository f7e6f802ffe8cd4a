#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace framework {

// The page shown over everything when the application starts: fully visible
// for a while, then it fades out and removes itself.
class SplashScreenPageBase : public engine::MonoBehaviour {
public:
    float TimeToShowSeconds = 3.5f;
    float TimeToDissolutionSeconds = 0.3f;
    // The fade value, from 1 down to 0.
    engine::Event<float> AnimationTick;
    // The fade-out begins; the application's start-up goes on from here.
    engine::Event<> StartHideEvent;
    engine::Event<> FinishHideEvent;

    virtual void OnStartHideEvent();
    virtual void OnFinishHideEvent();
    // Shows for TimeToShowSeconds, then fades.
    virtual void StartHide();
    virtual void StartHide(float timeToShow);
    virtual void FinalizeSpalsh();

protected:
    // Waits TimeToShowSeconds on physics steps, then calls `then`.
    void AfterShowTime(std::function<void()> then);
    // Fades from 1 to 0 over TimeToDissolutionSeconds, then finishes.
    void Fade();
};

}  // namespace framework
