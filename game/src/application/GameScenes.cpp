/*
 * Describes the application object and names the builder of each scene. CreateSceneRegistry ties
 * scene names to build functions, and BuildApplicationScene fills the root with templates and a
 * list of page links. Both use the activity number written as text as the scene name, so a link
 * and its scene meet only while the two spell it alike. Numbers run from 1 to MAX_ACTIVITIES_COUNT
 * in both.
 */
#include "game/application/GameScenes.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/activity/PlaceholderActivity.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/StartupPages.h"
#include "game/application/TestConfiguration.h"
#include "game/gallery/SettingsPanelTemplate.h"
#include "game/menu/MainMenuScene.h"
#include "game/popups/ChildLockBannerTemplate.h"
#include "game/popups/PopUpTemplates.h"
#include "game/promotion/MoreGamesPage.h"
#include "game/sound/MusicObject.h"

namespace game {
namespace {

void BuildApplicationScene(engine::Scene&) {
    engine::GameObject* object = engine::GameObject::Create("Application");
    auto* root = object->AddComponent<ApplicationRoot>();
    root->ShortName = "CountAlong";
    root->BuildName = "googlePlayFull";
    root->ShowSplashScreen = true;
    root->SplashScreenTemplate = StartupPages::SplashPage();
    root->LoadingSplashScreenTemplate = StartupPages::LoadingPage();
    StartupPages::BuildLoadingView();
    root->StartPage = PageLinkOf(ApplicationRoot::MAIN_MENU_SCENE_NAME);
    // The start page is listed first, followed by the activities in ascending order.
    root->PageLinkList.push_back(root->StartPage);
    root->MusicTemplate = MusicObjectTemplate();
    root->PopUpTemplate = PopUpTemplates::TextPopUp();
    root->ImagePopUpTemplate = PopUpTemplates::ImagePopUp();
    root->InputPopUpTemplate = PopUpTemplates::InputPopUp();
    root->ChildLockTemplate = ChildLockBannerTemplate::Balloon();
    root->SettingsTemplate = SettingsPanelTemplate::Panel();
    root->RateUsTemplate = PopUpTemplates::RateUsPopUp();
    root->MoreGamesTemplate = MoreGamesPage::Template();
    for (int number = 1; number <= ApplicationRoot::MAX_ACTIVITIES_COUNT; ++number) {
        root->PageLinkList.push_back(PageLinkOf(std::to_string(number)));
    }
    // Comes last so that test values override what was set above. ReadEnvironment must precede
    // ApplyTo, which only copies the fields already read.
    if (TestConfiguration::InEnvironment()) {
        auto* test = object->AddComponent<TestConfiguration>();
        test->ReadEnvironment();
        test->ApplyTo(*root);
    }
}

}  // namespace

// For "12" the bytes 0x31 and 0x32 give "3132", padded to "313200000000" as the last group of the
// identity. Only the first six bytes of a name fit into the twelve digits, so scene names have to
// differ within them.
framework::PageBaseLink PageLinkOf(const std::string& sceneName) {
    // A stable identity per page: the scene name's bytes in hexadecimal inside a fixed GUID frame.
    static const char* hex = "0123456789abcdef";
    std::string digits;
    for (unsigned char c : sceneName) {
        digits += hex[c >> 4];
        digits += hex[c & 15];
    }
    digits.resize(12, '0');
    return {sceneName, sceneName, "c0a7a10e-0000-4000-8000-" + digits.substr(0, 12)};
}

engine::SceneRegistry CreateSceneRegistry(const ActivityTable& activities) {
    engine::SceneRegistry registry;
    registry.Register(kApplicationSceneName, BuildApplicationScene);
    registry.Register(ApplicationRoot::MAIN_MENU_SCENE_NAME, BuildMainMenuScene);
    for (const ActivityEntry& activity : activities) {
        // A number outside the range would have no page link to reach it, so its scene is skipped
        // and the rest still register.
        if (activity.number < 1 || activity.number > ApplicationRoot::MAX_ACTIVITIES_COUNT) {
            engine::Log::Error(
                "CreateSceneRegistry: there is no activity {0}; its scene is left out",
                activity.number);
            continue;
        }
        registry.Register(std::to_string(activity.number), activity.build);
    }
    for (int number = 1; number <= ApplicationRoot::MAX_ACTIVITIES_COUNT; ++number) {
        std::string name = std::to_string(number);
        // Real activities are registered before this loop, so a placeholder fills only the numbers
        // left over.
        if (registry.Contains(name)) continue;
        // The number is captured by value because the builder outlives this loop.
        registry.Register(name,
                          [number](engine::Scene&) { PlaceholderActivity::BuildScene(number); });
    }
    return registry;
}

}  // namespace game
