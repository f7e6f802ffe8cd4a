/*
 * Takes a page from being navigated to, through texture loading and a minimum wait, to active, and
 * back to inactive when it is left. Update turns the Escape key into a step back when the current
 * application allows it.
 */
#include "framework/NavigationControl.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/EntryPointBase.h"
#include "framework/NavigationControllerBase.h"

namespace framework {

void NavigationControl::OnNavigatedTo(const std::any&) {
    if (WaitTimeLoadScreen < 0) WaitTimeLoadScreen = 1.0f;
    double started = engine::Time::RealtimeSinceStartup();
    LoadTexturesAndMaterials();
    double took = engine::Time::RealtimeSinceStartup() - started;
    // Loading counts towards the wait: with a wait of 1 second and 0.3 spent loading, 0.7 remain.
    // Slower loading gives a wait of 0, never a negative one.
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

void NavigationControl::OnNavigatedFrom() { IsActiv = false; }

void NavigationControl::OnNavigatedFromCompleted() {}

void NavigationControl::PrunePopUps() {
    // Drops the references that no longer lead to a pop-up.
    std::erase_if(PopUps, [](const engine::Ref<PopUpBase>& popUp) { return !popUp; });
}

void NavigationControl::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    NavigationControllerBase* controller = EntryPointBase::NavigationController();
    EntryPointBase* application = EntryPointBase::Current();
    if (!controller || !application) return;
    if (application->BackNavigationByEscape) controller->GoBack();
}

}  // namespace framework
