#include "framework/navigation/SplashScreenPage.h"

#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationController.h"

namespace framework {

void SplashScreenPage::Awake() { AnimationTick.Subscribe(this, &SplashScreenPage::OnTick); }

void SplashScreenPage::OnTick(float value) {
    if (FadeGroup) FadeGroup->alpha = value;
}

void SplashScreenPage::StartHide() {
    engine::Ref<SplashScreenPage> self(this);
    AfterShowTime([self] {
        auto* navigation =
            dynamic_cast<NavigationController*>(EntryPointBase::NavigationController());
        auto fade = [self] {
            if (self) self->Fade();
        };
        // The controller runs the fade at once when the start page is active, else when it is.
        if (navigation) navigation->StartPageLocker(true, fade);
        else fade();
    });
}

}  // namespace framework
