/*
 * Asks the user to rate the app after enough launches and remembers the answer. Init must run
 * first to fetch the options; without them neither the test nor the pop-up goes ahead. ShowPopUp
 * binds the buttons to Answer, which calls the native rating if asked to, navigates back and
 * stores whether the prompt is done with.
 */
#include "framework/promotion/RateThisAppHelper.h"

#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"
#include "framework/application/OptionsProviderBase.h"
#include "framework/buttons/UIButtonLockableBase.h"
#include "framework/buttons/UIButtonSimpleBase.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/popups/SimpleImagePopUpBase.h"
#include "framework/resources/ResourcesLoaderBase.h"

namespace framework {

void RateThisAppHelper::Init() { _options = EntryPointBase::Options(); }

bool RateThisAppHelper::NeedShowPopUp() {
    // The comparison is strict: with a limit of 5, the prompt is first due at a launch count of 6.
    return _options && !_options->MbRateWasShowed() &&
           _options->LaunchCount() > LaunchesBeforeAsking;
}

bool RateThisAppHelper::ShowPopUp() {
    EntryPointBase* application = EntryPointBase::Current();
    NavigationControllerBase* navigation = EntryPointBase::NavigationController();
    NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
    if (!application || !page || !_options) return false;
    SimpleImagePopUpBase* popUp = page->CreateSimpleImagePopUp(application->RateUsTemplate);
    if (!popUp) {
        engine::Log::Warning("The rating prompt has no pop-up to show; it is not offered");
        return false;
    }
    // Set before any answer, so a pop-up left without a button press counts as shown; only the
    // later button clears the flag again.
    _options->SetMbRateWasShowed(true);
    // Weak, so the handlers do not keep the helper alive. The helper must be owned by a
    // shared_ptr, or the lock fails and clicks do nothing.
    std::weak_ptr<NotifyHelperBase> weak = weak_from_this();
    auto on = [weak](auto step) {
        return [weak, step](UIButtonSimpleBase*) {
            if (auto alive = weak.lock()) step(static_cast<RateThisAppHelper&>(*alive));
        };
    };
    // Resources are released even if the helper is gone; only the notification needs it alive.
    popUp->ClosedEvent.Subscribe([weak] {
        UnloadResources();
        if (auto alive = weak.lock()) alive->OnPopUpClosedEvent();
    });
    if (UIButtonLockableBase* yes = popUp->YesButton.Get()) {
        yes->Click.Subscribe(on([](RateThisAppHelper& self) { self.Answer(true, true); }));
    }
    if (UIButtonSimpleBase* later = popUp->LaterButton.Get()) {
        later->Click.Subscribe(on([](RateThisAppHelper& self) { self.Answer(false, false); }));
    }
    if (UIButtonSimpleBase* cancel = popUp->CancelButton.Get()) {
        cancel->Click.Subscribe(on([](RateThisAppHelper& self) { self.Answer(false, true); }));
    }
    if (UIButtonSimpleBase* cross = popUp->CancelCrossButton.Get()) {
        cross->Click.Subscribe(on([](RateThisAppHelper& self) { self.Answer(false, true); }));
    }
    return true;
}

void RateThisAppHelper::Answer(bool rate, bool wasShowed) {
    if (rate) _nativePlugin.GetNativePlugin().RateThisApp();
    if (NavigationControllerBase* navigation = EntryPointBase::NavigationController()) {
        navigation->GoBack();
    }
    if (_options) _options->SetMbRateWasShowed(wasShowed);
}

void RateThisAppHelper::UnloadResources() {
    if (EntryPointBase* application = EntryPointBase::Current()) {
        // The template is let go first, so that this reference no longer holds it when unused
        // assets are released.
        application->RateUsTemplate = engine::Prefab();
    }
    ResourcesLoaderBase::ReleaseUnusedAssets();
}

}  // namespace framework
