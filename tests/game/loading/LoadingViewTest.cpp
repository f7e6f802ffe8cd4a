/*
 * Checks how the loading view spells out the number of the activity being loaded, first through
 * the digit helper alone, then in a running session that navigates from the menu to a page.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/application/CustomNavigationController.h"
#include "game/loading/LoadingAnimationController.h"
#include "gamekit/GameSession.h"

using game::LoadingAnimationController;

namespace {

// Positions count from 1 at the units, so 16 gives 6 at position 1 and 1 at position 2. A position
// beyond the number's length gives 0, as 7 does at position 2.
TEST(LoadingAnimationTest, DigitsOfTheNumberBeingLoaded) {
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
    // The two digits of 16 take the middle containers, tens in Container2 and units in Container3,
    // while the outer two stay disabled.
    EXPECT_FALSE(animation->Container1->IsEnabled());
    EXPECT_TRUE(animation->Container2->IsEnabled());
    EXPECT_EQ(animation->NumbersSprites[1], animation->Container2->sprite);
    EXPECT_EQ(animation->NumbersSprites[6], animation->Container3->sprite);
    EXPECT_FALSE(animation->Container4->IsEnabled());
    ASSERT_TRUE(
        session.Engine().RunUntil([] { return !engine::GameObject::Find("LoadingView"); }, 3.0));
    // The view going away is not enough: the scene must really have loaded.
    EXPECT_NE(nullptr, session.Engine()->Scenes().GetSceneByName("16"));
}

}  // namespace
