/*
 * Plays activities through to the win window and checks when it appears, what its buttons do and
 * how it treats early touches. The session is given activities that win unaided; once the menu is
 * up, a test navigates through the static navigation controller and steps engine time until a
 * condition holds. Pages and windows are looked up again at each step, because navigation replaces
 * them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/activity/WinWindow.h"
#include "game/application/CustomNavigationController.h"
#include "gamekit/GameSession.h"
#include "gamekit/SelfWinningActivity.h"

using framework::EntryPointBase;
using testkit::GameSession;

namespace {

// A failed ASSERT leaves only this function, not the calling test, so a number without a page also
// shows up later as a wait that runs out.
void GoTo(int number) {
    const auto* link = game::CustomNavigationController::GetPageByName(std::to_string(number));
    ASSERT_NE(nullptr, link);
    EntryPointBase::NavigationController()->NavitageTo(*link, number);
}

game::MiniGameController* Page() {
    return dynamic_cast<game::MiniGameController*>(
        EntryPointBase::NavigationController()->ActivPage());
}

bool WinWindowShown() {
    engine::GameObject* window = engine::GameObject::Find("WinWindow");
    return window != nullptr;
}

// Activities 2, 3 and 20 win by themselves here, whatever the real ones do.
GameSession::Options SelfWinningActivities() {
    GameSession::Options options;
    options.activities.clear();
    for (int number : {2, 3, 20})
        options.activities.push_back({number, testkit::SelfWinningActivity(number)});
    return options;
}

class ActivityFlowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.WaitForPage("MainMenu")); }
    void Open(int number) {
        GoTo(number);
        ASSERT_TRUE(session.WaitForPage(std::to_string(number)));
    }
    GameSession session{SelfWinningActivities()};
};

// Polled while pages come and go, so a missing controller, page or counter means "not yet" instead
// of a null dereference.
bool CountIs(int count) {
    auto* navigation = EntryPointBase::NavigationController();
    auto* page =
        navigation ? dynamic_cast<game::MiniGameController*>(navigation->ActivPage()) : nullptr;
    return page && page->Counter() && page->Counter()->Count() == count;
}

TEST_F(ActivityFlowTest, TheWinWindowFollowsOneSecondAfterTheWinAnimationWithInputOffMeanwhile) {
    GoTo(3);
    ASSERT_TRUE(session.Engine().RunUntil([] { return CountIs(0); }, 3.0));
    EXPECT_FALSE(WinWindowShown());
    ASSERT_TRUE(session.Engine().RunUntil([] { return CountIs(3); }, 2.0));
    EXPECT_FALSE(engine::EventSystem::IsEnabled());
    // Readings at 0.9 s and 1.1 s after the count reaches 3 bracket the one-second delay.
    session.Engine().Seconds(0.9);
    EXPECT_FALSE(WinWindowShown());
    session.Engine().Seconds(0.2);
    EXPECT_TRUE(WinWindowShown());
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    // Showing 0, 1, 2 and 3 makes four log lines; taking off the opening 0 leaves 3.
    EXPECT_EQ(3, session.Logs().Count("Counter shows", engine::LogLevel::Info) - 1);
}

TEST_F(ActivityFlowTest, NextOnTheLastActivityGoesBackToTheMenu) {
    Open(20);
    ASSERT_TRUE(session.Engine().RunUntil(WinWindowShown, 3.0));
    engine::GameObject::Find("WinWindow")->GetComponent<game::WinWindow>()->OnNextButtonClicked();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    EXPECT_EQ(1u, framework::NavigationControllerBase::Pages.size());
}

TEST_F(ActivityFlowTest, RestartLoadsTheSameActivityAfresh) {
    Open(2);
    ASSERT_TRUE(session.Engine().RunUntil(WinWindowShown, 3.0));
    // The old and the reloaded page are both activity 2, so the name cannot tell them apart. The
    // Ref tests false once the old page is destroyed, and that is what the wait below looks for.
    engine::Ref<game::MiniGameController> before(Page());
    engine::GameObject::Find("WinWindow")
        ->GetComponent<game::WinWindow>()
        ->OnRestartButtonClicked();
    ASSERT_TRUE(session.Engine().RunUntil([&] { return Page() && !before && CountIs(0); }, 3.0));
    EXPECT_FALSE(WinWindowShown());
    ASSERT_TRUE(session.Engine().RunUntil(WinWindowShown, 3.0));
    EXPECT_EQ((std::vector<std::string>{"MainMenu", "2"}), [] {
        std::vector<std::string> names;
        for (const auto& link : framework::NavigationControllerBase::Pages)
            names.push_back(link.SceneName);
        return names;
    }());
}

// A child still tapping when the win window comes up does not press the button that appears
// under the finger; a moment later the buttons work.
TEST_F(ActivityFlowTest, TheWinWindowTakesNoTouchesAsItAppears) {
    Open(3);
    ASSERT_TRUE(session.Engine().RunUntil(WinWindowShown, 3.0));
    ASSERT_TRUE(session.Tap("RestartButton"));
    session.Engine().Seconds(0.3);
    EXPECT_TRUE(WinWindowShown()) << "the tap as it appeared restarted the activity";
    // 0.3 s have already passed, so waiting the full guard time again puts the second tap beyond
    // it, whatever its length.
    session.Engine().Seconds(game::WinWindow::TouchGuardSeconds);
    ASSERT_TRUE(session.Tap("RestartButton"));
    ASSERT_TRUE(session.Engine().RunUntil([] { return !WinWindowShown(); }, 3.0));
}

}  // namespace
