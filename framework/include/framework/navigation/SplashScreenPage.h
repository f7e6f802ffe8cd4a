#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/navigation/SplashScreenPageBase.h"

namespace framework {

// The framework's splash page: its fade waits for the start page to be active too.
class SplashScreenPage : public SplashScreenPageBase {
public:
    engine::Ref<engine::CanvasGroup> FadeGroup;

    using SplashScreenPageBase::StartHide;
    void StartHide() override;

protected:
    void Awake() override;

private:
    void OnTick(float value);
};

}  // namespace framework
