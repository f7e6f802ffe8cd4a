/*
 * Checks the view that covers a page switch: how the number being loaded is split into digit
 * pictures, when the view appears and goes, and when its background texture is held in memory. The
 * digit test calls a static function and needs no session. The other two start a whole game
 * session, wait for the main menu, and switch pages through the navigation controller, then let
 * the engine run and look at the scene and the texture's counts.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "game/loading/LoadingAnimationController.h"
#include "game/loading/LoadingViewer.h"
#include "gamekit/GameSession.h"

using game::LoadingAnimationController;

namespace {

TEST(LoadingAnimationTest, DigitsOfTheNumberBeingLoaded) {
    // Positions count from 1 at the units, so for 16 position 2 gives 1 and position 1 gives 6. A
    // position beyond the number gives 0, as for 7 at position 2.
    EXPECT_EQ(1, LoadingAnimationController::GetDigit(16, 2));
    EXPECT_EQ(6, LoadingAnimationController::GetDigit(16, 1));
    EXPECT_EQ(0, LoadingAnimationController::GetDigit(7, 2));
}

TEST(LoadingViewTest, ShowsTheActivityNumberWhileItLoadsAndGoesAwayAfter) {
    testkit::GameSession session;
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    EXPECT_EQ(nullptr, engine::GameObject::Find("LoadingView"));
    const auto* link = game::CustomNavigationController::GetPageByName("16");
    framework::EntryPointBase::NavigationController()->NavitageTo(*link, 16);
    ASSERT_NE(nullptr, engine::GameObject::Find("LoadingView"));
    auto* animation =
        engine::GameObject::Find("LoadingView")->GetComponent<LoadingAnimationController>();
    // The two digits of 16 sit in the middle containers: sprite 1 in Container2 and sprite 6 in
    // Container3, with the outer two switched off.
    EXPECT_FALSE(animation->Container1->IsEnabled());
    EXPECT_TRUE(animation->Container2->IsEnabled());
    EXPECT_EQ(animation->NumbersSprites[1], animation->Container2->sprite);
    EXPECT_EQ(animation->NumbersSprites[6], animation->Container3->sprite);
    EXPECT_FALSE(animation->Container4->IsEnabled());
    // The view must be gone within 3.0 seconds of engine time, and only then is the scene looked
    // up, since the view covers the load.
    ASSERT_TRUE(
        session.Engine().RunUntil([] { return !engine::GameObject::Find("LoadingView"); }, 3.0));
    EXPECT_NE(nullptr, session.Engine()->Scenes().GetSceneByName("16"));
}

// The loading view holds its pictures only while a page switch may come: not on the main menu,
// made ahead when asked for, kept in an activity, which a child may leave at any moment, and
// back on the main menu kept only when the level selection opens again there.
TEST(LoadingViewTest, HoldsItsPicturesOnlyWhileAPageSwitchMayCome) {
    testkit::GameSession session;
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    session.Engine().Frames(3);
    auto* view = engine::FindObjectOfType<game::LoadingViewer>(true);
    ASSERT_NE(nullptr, view);
    std::shared_ptr<engine::Texture> background;
    for (auto* image : view->GetComponentsInChildren<engine::Image>(true)) {
        if (image->GetGameObject()->Name() == "Background")
            background = image->sprite->GetTexture();
    }
    ASSERT_NE(nullptr, background);
    // Counts pictures already made together with those still expected, so one being made ahead
    // already reads as 1. The shared pointer to the texture alone adds nothing to this sum, which
    // is why 0 can be expected on the menu.
    auto held = [&] { return background->RasterCount() + background->ExpectedRasterCount(); };
    EXPECT_EQ(0u, held()) << "held on the main menu";
    session.Engine().Seconds(1.5);  // the menu takes touches a moment after it appears
    ASSERT_TRUE(session.Tap("PlayButton"));
    session.Engine().Frames(1);
    ASSERT_NE(nullptr, engine::GameObject::Find("LevelSelection"));
    EXPECT_EQ(1u, held()) << "not made ahead as the level selection opens";
    const auto* link = game::CustomNavigationController::GetPageByName("1");
    framework::EntryPointBase::NavigationController()->NavitageTo(*link, 1);
    ASSERT_TRUE(session.WaitForPage("1"));
    session.Engine().Frames(5);
    EXPECT_EQ(1u, background->RasterCount()) << "let go of in an activity";

    auto* application = dynamic_cast<game::ApplicationRoot*>(framework::EntryPointBase::Current());
    ASSERT_NE(nullptr, application);
    // The order matters: the first turn ends by going back into activity 1, so the second has a
    // page to leave. The flag is set before the back key because it decides what the return to the
    // menu does.
    for (bool levelSelectionOpens : {true, false}) {
        SCOPED_TRACE(levelSelectionOpens ? "the level selection opens" : "the menu alone");
        application->OpenLoadSelectionPopUp = levelSelectionOpens;
        session.PressBack();
        ASSERT_TRUE(session.WaitForPage("MainMenu"));
        session.Engine().Frames(5);
        EXPECT_EQ(levelSelectionOpens ? 1u : 0u, held());
        if (levelSelectionOpens) {
            framework::EntryPointBase::NavigationController()->NavitageTo(*link, 1);
            ASSERT_TRUE(session.WaitForPage("1"));
        }
    }
}

}  // namespace
