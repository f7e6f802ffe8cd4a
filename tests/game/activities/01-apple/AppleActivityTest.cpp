/*
 * Plays activity 1 in a full game session: the page is opened by navigation, apples are tapped by
 * object name, and the results are read from the counter, the pictures, the audio record and the
 * log. The engine's time is advanced by hand, so the tests can look at an apple in the middle of
 * its animation as well as after it.
 */
#include <gtest/gtest.h>

#include "01-apple/AppleController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "gamekit/GameSession.h"

using framework::EntryPointBase;
using testkit::GameSession;

namespace {

class AppleActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The menu has to be active before the test navigates away from it, and the activity
        // before any apple can be found.
        ASSERT_TRUE(session.WaitForPage("MainMenu"));
        const auto* link = game::CustomNavigationController::GetPageByName("1");
        EntryPointBase::NavigationController()->NavitageTo(*link, 1);
        ASSERT_TRUE(session.WaitForPage("1"));
    }
    // Gives null when the open page is not a mini game; Count() relies on an activity page being
    // open.
    game::MiniGameController* Page() {
        return dynamic_cast<game::MiniGameController*>(
            EntryPointBase::NavigationController()->ActivPage());
    }
    int Count() { return Page()->Counter()->Count(); }
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            if (record.event == engine::AudioEvent::Play) clips.push_back(record.clip);
        }
        return clips;
    }
    GameSession session;
};

TEST_F(AppleActivityTest, ATapPlaysTheFramesAndCountsOnceAtTheirEnd) {
    engine::GameObject* apple = engine::GameObject::Find("Apple_1");
    ASSERT_NE(nullptr, apple);
    auto* image = apple->GetComponent<engine::Image>();
    // Kept from before the tap, so that the check below can tell that the picture really changed.
    auto firstFrame = image->sprite;
    ASSERT_TRUE(session.Tap("Apple_1"));
    ASSERT_TRUE(session.Tap("Apple_1"));  // during the animation: ignored
    // A quarter of a second in, the second frame is showing and nothing has been counted yet.
    session.Engine().Seconds(0.25);
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Activities/01-apple/apple_2"), image->sprite);
    EXPECT_NE(firstFrame, image->sprite);
    EXPECT_EQ(0, Count());
    ASSERT_TRUE(session.Engine().RunUntil([&] { return Count() == 1; }, 2.0));
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Activities/01-apple/apple_4"), image->sprite);
    // Leaves time for the second tap to count, had it been queued rather than ignored.
    session.Engine().Seconds(0.5);
    EXPECT_EQ(1, Count());
    auto clips = PlayedClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Sounds/Default/en_1"), clips.end());
    EXPECT_EQ(1, session.Logs().Count("Counter shows 1"));
}

TEST_F(AppleActivityTest, TheNextNumberComesFromTheNewlyChosenLanguage) {
    // The language changes after the page has opened, so the Russian clip shows that the sound is
    // chosen at the tap and not when the page loads.
    dynamic_cast<game::ApplicationRoot*>(EntryPointBase::Current())->SaveLanguage("Russian");
    ASSERT_TRUE(session.Tap("Apple_4"));
    ASSERT_TRUE(session.Engine().RunUntil([&] { return Count() == 1; }, 2.0));
    auto clips = PlayedClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Sounds/Russian/en_1"), clips.end());
}

TEST_F(AppleActivityTest, WinningShowsTheWinWindowAndBlocksTheApplesBehindIt) {
    ASSERT_TRUE(session.Tap("Apple_2"));
    // A single apple is enough to win here. The window appears after a while, so the test waits
    // for the object itself, up to 4 seconds.
    ASSERT_TRUE(
        session.Engine().RunUntil([] { return engine::GameObject::Find("WinWindow"); }, 4.0));
    auto* apple = engine::GameObject::Find("Apple_5")->GetComponent<game::AppleController>();
    // The tap is delivered on screen and so succeeds, but it must not reach the apple under the
    // window.
    ASSERT_TRUE(session.Tap("Apple_5"));
    EXPECT_FALSE(apple->IsClicked()) << "the veil of the win window catches the tap";
}

}  // namespace
