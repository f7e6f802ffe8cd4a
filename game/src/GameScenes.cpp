/*
 * Describes the game's scenes in code: a registry maps each scene name to a function that builds
 * its objects. The application scene's root lists the links of the pages, the menu's and one for
 * each activity number. Links and registry take their names from the same constant and the same
 * std::to_string(number), and the two must stay equal.
 */
#include "game/GameScenes.h"

#include <string>

#include "engine/GameObject.h"
#include "game/ActivityPlaceholderPage.h"
#include "game/ApplicationRoot.h"
#include "game/LevelInitializer.h"
#include "game/MenuPageController.h"

namespace game {
namespace {

framework::PageBaseLink LinkOf(const std::string& sceneName) {
    // A stable identity per page: the scene name inside a fixed GUID frame.
    std::string digits;
    for (char c : sceneName) digits += std::to_string(static_cast<unsigned char>(c) % 10);
    while (digits.size() < 12) digits += '0';
    return {sceneName, sceneName, "c0a7a10e-0000-4000-8000-" + digits.substr(0, 12)};
}

void BuildApplicationScene(engine::Scene&) {
    engine::GameObject* object = engine::GameObject::Create("Application");
    auto* root = object->AddComponent<ApplicationRoot>();
    root->ShortName = "CountAlong";
    root->BuildName = "GooglePlay";
    root->StartPage = LinkOf(ApplicationRoot::MAIN_MENU_SCENE_NAME);
    root->PageLinkList.push_back(root->StartPage);
    // Activity numbers start at 1 and include MAX_ACTIVITIES_COUNT, the same range that
    // CreateSceneRegistry registers.
    for (int number = 1; number <= ApplicationRoot::MAX_ACTIVITIES_COUNT; ++number) {
        root->PageLinkList.push_back(LinkOf(std::to_string(number)));
    }
}

void BuildMainMenuScene(engine::Scene&) {
    engine::GameObject* object = engine::GameObject::Create("MainMenu");
    object->AddComponent<MenuPageController>()->PageBaseLink =
        LinkOf(ApplicationRoot::MAIN_MENU_SCENE_NAME);
}

void BuildPlaceholderActivity(int number) {
    engine::GameObject* object = engine::GameObject::Create("Activity " + std::to_string(number));
    object->AddComponent<ActivityPlaceholderPage>()->PageBaseLink = LinkOf(std::to_string(number));
    // The number becomes GameFlow's current level, which is also the count to win: activity 7 is
    // won at 7.
    object->AddComponent<LevelInitializer>()->counter = number;
}

}  // namespace

engine::SceneRegistry CreateSceneRegistry() {
    engine::SceneRegistry registry;
    registry.Register(kApplicationSceneName, BuildApplicationScene);
    registry.Register(ApplicationRoot::MAIN_MENU_SCENE_NAME, BuildMainMenuScene);
    for (int number = 1; number <= ApplicationRoot::MAX_ACTIVITIES_COUNT; ++number) {
        // The number is captured by value because the builder is kept in the registry and outlives
        // the loop variable.
        registry.Register(std::to_string(number),
                          [number](engine::Scene&) { BuildPlaceholderActivity(number); });
    }
    return registry;
}

}  // namespace game
