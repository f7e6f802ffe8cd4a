/*
 * Runs a page through its life: on arrival it loads assets, waits out the rest of the load screen
 * time and raises OnPageLoaded; on leaving it clears IsActiv and unloads at one of two moments,
 * chosen by the settings component that Awake looks up. It also opens pop-ups as children of the
 * page and keeps references to them in PopUps. Update turns the Escape key into back navigation or
 * a promotion.
 */
#include "framework/navigation/NavigationControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/popups/ImagePopUpBase.h"
#include "framework/popups/InputPopUpBase.h"
#include "framework/popups/SimpleImagePopUpBase.h"
#include "framework/popups/TextPopUpBase.h"
#include "framework/promotion/PromotionsHelper.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "framework/resources/ResourcesLoaderSettingsBase.h"
#include "library/scene/SceneObjectExtendetMethods.h"

namespace framework {

void NavigationControl::Awake() {
    _resourcesLoaderSettings = GetComponent<ResourcesLoaderSettingsBase>();
}

void NavigationControl::OnNavigatedTo(const std::any&) {
    // A negative time means one second; zero is kept and adds no wait.
    if (WaitTimeLoadScreen < 0) WaitTimeLoadScreen = 1.0f;
    double started = engine::Time::RealtimeSinceStartup();
    LoadTexturesAndMaterials();
    double took = engine::Time::RealtimeSinceStartup() - started;
    // Loading counts towards the wait: with 1.0 s set, a load of 0.3 s leaves 0.7 s, and one of
    // 1.4 s leaves none.
    StartRoutine(EnterAfter(std::max(0.0, WaitTimeLoadScreen - took)));
}

engine::Routine NavigationControl::EnterAfter(double seconds) {
    co_await engine::Seconds(seconds);
    co_await engine::EndOfFrame();
    OnOnPageLoaded();
}

void NavigationControl::OnOnPageLoaded() {
    IsActiv = true;
    engine::Log::Info("Page '{0}' is active", GetGameObject()->Name());
    OnPageLoaded.Raise(this);
}

void NavigationControl::LoadTexturesAndMaterials() {
    ResourcesLoaderSettingsBase* settings = _resourcesLoaderSettings.Get();
    if (settings && !settings->LoadOnEnable) settings->LoadAssets();
}

void NavigationControl::UnLoadTextures() {
    ResourcesLoaderSettingsBase* settings = _resourcesLoaderSettings.Get();
    if (settings && !settings->UnloadOnDisable) settings->UnloadAssets();
}

void NavigationControl::OnNavigatedFrom() {
    IsActiv = false;
    ResourcesLoaderSettingsBase* settings = _resourcesLoaderSettings.Get();
    // UnloadOnNavigateFromCompleted picks the moment: here, or in OnNavigatedFromCompleted, but
    // not both. UnLoadTextures still does nothing when UnloadOnDisable is set.
    if (settings && !settings->UnloadOnNavigateFromCompleted) UnLoadTextures();
}

void NavigationControl::OnNavigatedFromCompleted() {
    ResourcesLoaderSettingsBase* settings = _resourcesLoaderSettings.Get();
    if (settings && settings->UnloadOnNavigateFromCompleted) UnLoadTextures();
    // Runs with or without settings, and after the page's own unload, so that what it has just let
    // go can be released too.
    ResourcesLoaderBase::ReleaseUnusedAssets();
}

// Returns null when the template is empty or no pop-up came of the copy, so callers must test the
// result. PopUps receives only pop-ups that were really made.
template <class TPopUp>
TPopUp* NavigationControl::AddPopUp(const engine::Prefab& popUpTemplate, const char* templateName) {
    if (!popUpTemplate) {
        engine::Log::Error("Page '{0}': there is no {1} to open a pop-up from",
                           GetGameObject()->Name(), templateName);
        return nullptr;
    }
    auto* popUp = library::SceneObjectExtendetMethods::AddChildByComponent<TPopUp>(
        GetGameObject(), popUpTemplate, true);
    // AddChild has given the copy unit scale and zero local position already.
    if (!popUp) return nullptr;
    PopUps.emplace_back(popUp);
    return popUp;
}

TextPopUpBase* NavigationControl::CreatePopUp() {
    EntryPointBase* application = EntryPointBase::Current();
    // Without an application an empty prefab goes in, which AddPopUp logs and answers with null.
    return AddPopUp<TextPopUpBase>(application ? application->PopUpTemplate : engine::Prefab(),
                                   "PopUpTemplate");
}

ImagePopUpBase* NavigationControl::CreateImagePopUp() {
    EntryPointBase* application = EntryPointBase::Current();
    return AddPopUp<ImagePopUpBase>(
        application ? application->ImagePopUpTemplate : engine::Prefab(), "ImagePopUpTemplate");
}

InputPopUpBase* NavigationControl::CreateInputPopUp() {
    EntryPointBase* application = EntryPointBase::Current();
    return AddPopUp<InputPopUpBase>(
        application ? application->InputPopUpTemplate : engine::Prefab(), "InputPopUpTemplate");
}

SimpleImagePopUpBase* NavigationControl::CreateSimpleImagePopUp(
    const engine::Prefab& popUpTemplate) {
    return AddPopUp<SimpleImagePopUpBase>(popUpTemplate, "simple image pop-up template");
}

void NavigationControl::PrunePopUps() {
    // A reference that tests false has no pop-up behind it any more; the rest keep their order.
    std::erase_if(PopUps, [](const engine::Ref<PopUpBase>& popUp) { return !popUp; });
}

void NavigationControl::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    NavigationControllerBase* controller = EntryPointBase::NavigationController();
    EntryPointBase* application = EntryPointBase::Current();
    if (!controller || !application) return;
    // With no page to go back to and promotions on, Escape prepares a promotion instead. Clearing
    // the flag keeps a later Escape from reaching GoBack until it is set again.
    if (!controller->CanGoBack() && application->ShowPromotion) {
        application->BackNavigationByEscape = false;
        PromotionsHelper().PreparePromotion(*this);
        return;
    }
    if (application->BackNavigationByEscape) controller->GoBack();
}

}  // namespace framework
