/*
 * Starts the application with a chosen resource loader type and checks which loader and navigation
 * controller result. StartWith builds the application object by hand, because the type has to be
 * set before the object becomes active. The controller is picked from that type, and with it the
 * shortest time a page load takes.
 */
#include <gtest/gtest.h>

#include "GameActivities.h"
#include "engine/scene/GameObject.h"
#include "framework/resources/ResourcesLoaderDefault.h"
#include "framework/resources/ResourcesLoaderStreamingAssets.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "game/application/GameScenes.h"
#include "testkit/TestEngine.h"

using framework::EntryPointBase;
using framework::ResourcesLoadType;

namespace {

// The game's scenes plus an application scene whose loader type the test chooses.
void StartWith(testkit::TestEngine& engine, ResourcesLoadType type) {
    engine.MakeScene();
    // Configured while inactive: the creation step reads LoadType.
    engine::GameObject* object = engine::GameObject::Create("Application");
    object->SetActive(false);
    auto* root = object->AddComponent<game::ApplicationRoot>();
    root->LoadType = type;
    root->StartPage = game::PageLinkOf(game::ApplicationRoot::MAIN_MENU_SCENE_NAME);
    // The list holds only the start page, which is enough because no test here goes any further.
    root->PageLinkList = {root->StartPage};
    object->SetActive(true);
    // Runs one frame after activation, so the loader and controller are in place when the tests
    // read them.
    engine.Frames(1);
}

TEST(ResourcesLoaderChoiceTest, TheStreamingLoaderGetsTheStreamingControllerWithTwoSeconds) {
    testkit::TestEngine engine{game::CreateSceneRegistry(game::GameActivities())};
    StartWith(engine, ResourcesLoadType::StreamingAssets);
    EXPECT_NE(nullptr, dynamic_cast<framework::ResourcesLoaderStreamingAssets*>(
                           EntryPointBase::ResourcesLoader()));
    auto* controller = dynamic_cast<game::CustomNavigationControllerStreamingAssets*>(
        EntryPointBase::NavigationController());
    ASSERT_NE(nullptr, controller);
    // Two seconds for streaming against 0.75 for the other types. Tests that wait for pages depend
    // on this number.
    EXPECT_DOUBLE_EQ(2.0, controller->MinTimePageLoading);
    // This hand-built scene contains no such helper. The start reports that once and still ends
    // with a working controller.
    EXPECT_EQ(1, engine.Logs().Count("Can't find StreamingAssetsHelper."));
}

TEST(ResourcesLoaderChoiceTest, AnyOtherLoaderGetsThePlainControllerWithThreeQuarters) {
    for (ResourcesLoadType type : {ResourcesLoadType::Default, ResourcesLoadType::Bytes}) {
        // A new engine for each type keeps the static entry point of one pass from showing up in
        // the next.
        testkit::TestEngine engine{game::CreateSceneRegistry(game::GameActivities())};
        StartWith(engine, type);
        auto* controller = EntryPointBase::NavigationController();
        ASSERT_NE(nullptr, dynamic_cast<game::CustomNavigationController*>(controller));
        // The first cast alone would also accept the streaming controller if that class derives
        // from the plain one, so it is ruled out here.
        EXPECT_EQ(nullptr,
                  dynamic_cast<game::CustomNavigationControllerStreamingAssets*>(controller));
        EXPECT_DOUBLE_EQ(
            0.75, dynamic_cast<game::CustomNavigationController*>(controller)->MinTimePageLoading);
    }
}

}  // namespace
