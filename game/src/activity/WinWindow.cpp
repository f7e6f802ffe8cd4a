/*
 * Opens activities by number for the buttons of a window, or goes back a page. The next and
 * restart handlers read the current activity number afresh and pass it to NavigateToActivity,
 * which finds the page by that number written as text. The guard over the window is started at
 * each enabling, not in Show.
 */
#include "game/activity/WinWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/popups/TouchGuard.h"
#include "game/activity/MiniGameController.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"

namespace game {

void WinWindow::Show() {
    _currentLevelIndex = MiniGameController::CurrentActivityNumber();
    library::BaseViewer::Show();
}

void WinWindow::OnEnable() {
    StartRoutine(framework::TouchGuard::Cover(GetTransform(), TouchGuardSeconds));
}

void WinWindow::NavigateToActivity(int number) {
    auto* navigation = framework::EntryPointBase::NavigationController();
    const framework::PageBaseLink* link =
        CustomNavigationController::GetPageByName(std::to_string(number));
    // A missing controller ends here too, under the same message, before either pointer is used.
    if (!navigation || !link) {
        engine::Log::Error("There is no activity {0}", number);
        return;
    }
    navigation->NavitageTo(*link, number);
}

void WinWindow::OnNextButtonClicked() {
    _currentLevelIndex = MiniGameController::CurrentActivityNumber();
    // The last activity has no successor: with a maximum of 10, 9 opens 10 and 10 goes back.
    if (_currentLevelIndex >= ApplicationRoot::MAX_ACTIVITIES_COUNT) {
        OnPreviousButtonClicked();
        return;
    }
    NavigateToActivity(_currentLevelIndex + 1);
}

void WinWindow::OnRestartButtonClicked() {
    _currentLevelIndex = MiniGameController::CurrentActivityNumber();
    NavigateToActivity(_currentLevelIndex);
}

void WinWindow::OnPreviousButtonClicked() {
    if (auto* navigation = framework::EntryPointBase::NavigationController()) navigation->GoBack();
}

}  // namespace game
