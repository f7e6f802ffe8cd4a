/*
 * Opens one preselected activity as soon as the main menu is the active page. Calls to BeginFrame
 * return without effect until the navigation controller, its page and the scene name all fit; then
 * done_ ends the polling and the activity's page link is navigated to.
 */
#include "game/loading/ActivityLauncher.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"

namespace game {

void ActivityLauncher::BeginFrame() {
    if (done_) return;
    auto* navigation = framework::EntryPointBase::NavigationController();
    auto* page = navigation ? dynamic_cast<framework::PageBase*>(navigation->ActivPage()) : nullptr;
    if (!page || !page->IsActiv ||
        page->GetLink().SceneName != ApplicationRoot::MAIN_MENU_SCENE_NAME)
        return;
    // Set before the lookup, so an unknown activity is logged once, not on later calls.
    done_ = true;
    const framework::PageBaseLink* link =
        CustomNavigationController::GetPageByName(std::to_string(activity_));
    if (!link) {
        engine::Log::Error("There is no activity {0}", activity_);
        return;
    }
    // As a choice in the level selection does: back from the activity reopens it.
    if (auto* application = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current())) {
        application->OpenLoadSelectionPopUp = true;
    }
    navigation->NavitageTo(*link, activity_);
}

}  // namespace game
