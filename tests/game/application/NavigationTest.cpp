/*
 * Checks what moving between the menu and the activities does to the loaded scenes, the page
 * history, the current index and the Back key. Requests go through the static navigation
 * controller; the tests then step engine time and read the outcome from the scene manager, the
 * static page list and the log. Only one load runs at a time, so several tests look at what a
 * refused request leaves behind. The last test builds its own engine to decide which scenes exist
 * before the application scene starts.
 */
#include <gtest/gtest.h>

#include "GameActivities.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "game/application/GameFlow.h"
#include "game/application/GameScenes.h"
#include "game/loading/LevelsLoader.h"
#include "gamekit/GameSession.h"

using framework::EntryPointBase;
using framework::NavigationControllerBase;
using game::CustomNavigationController;
using testkit::GameSession;

namespace {

// Oldest first, so {"MainMenu", "5"} means activity 5 was opened from the menu.
std::vector<std::string> History() {
    std::vector<std::string> names;
    for (const auto& link : NavigationControllerBase::Pages) names.push_back(link.SceneName);
    return names;
}

// The scene name doubles as the activity number, so it must begin with digits: std::stoi would
// throw on "MainMenu".
void GoTo(const std::string& sceneName) {
    const auto* link = CustomNavigationController::GetPageByName(sceneName);
    ASSERT_NE(nullptr, link) << sceneName;
    EntryPointBase::NavigationController()->NavitageTo(*link, std::stoi(sceneName));
}

class NavigationTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so tests may take the menu page for
    // granted.
    void SetUp() override { ASSERT_TRUE(session.WaitForPage("MainMenu")); }
    // Engine() returns the test wrapper that steps time; its -> reaches the engine itself.
    engine::SceneManager& Scenes() { return session.Engine()->Scenes(); }
    GameSession session;
};

TEST_F(NavigationTest, GoingToAnActivityUnloadsTheMenuAtOnceAndLoadsTwoSecondsLater) {
    GoTo("5");
    EXPECT_EQ(nullptr, Scenes().GetSceneByName("MainMenu"));
    EXPECT_EQ(1, session.Logs().Count("MainMenuscene unloaded"));
    EXPECT_EQ(1, session.Logs().Count("MonoLevelsLoader: try load level '5'."));
    // Escape is off for the length of the load and must be on again once the page is active, as
    // checked further down.
    EXPECT_FALSE(EntryPointBase::Current()->BackNavigationByEscape);

    session.Engine().Seconds(1.9);
    // Built behind the loading view meanwhile, but not switched on: nothing of it is there yet.
    engine::Scene* waiting = Scenes().GetSceneByName("5");
    EXPECT_TRUE(waiting == nullptr || !waiting->IsLoaded());
    EXPECT_EQ(nullptr, engine::GameObject::Find("Activity 5"));
    session.Engine().Seconds(0.2);
    ASSERT_NE(nullptr, Scenes().GetSceneByName("5"));
    EXPECT_TRUE(Scenes().GetSceneByName("5")->IsLoaded());
    EXPECT_NE(nullptr, engine::GameObject::Find("Activity 5"));
    ASSERT_TRUE(session.WaitForPage("5", 1.5));  // the page's own entry takes a second
    EXPECT_EQ("5", Scenes().ActiveScene()->Name());
    EXPECT_TRUE(EntryPointBase::Current()->BackNavigationByEscape);
    EXPECT_EQ(5, game::GameFlow::Instance().CurrentLevel);
    EXPECT_EQ((std::vector<std::string>{"MainMenu", "5"}), History());
    // The index counts from zero: the menu is 0 and the activity opened from it is 1.
    EXPECT_EQ(1, NavigationControllerBase::CurrentPageIndex);
    EXPECT_TRUE(EntryPointBase::NavigationController()->CanGoBack());
}

TEST_F(NavigationTest, BackFromAnActivityReturnsToTheMenuAndShortensTheHistory) {
    GoTo("3");
    ASSERT_TRUE(session.WaitForPage("3"));
    GoTo("4");  // "next" from the win window: the history does not grow
    ASSERT_TRUE(session.WaitForPage("4"));
    // The second entry still names 3 although 4 is on the screen, so the last name in the history
    // need not be the activity being played.
    EXPECT_EQ((std::vector<std::string>{"MainMenu", "3"}), History());
    EXPECT_EQ(nullptr, Scenes().GetSceneByName("3"));

    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    EXPECT_EQ((std::vector<std::string>{"MainMenu"}), History());
    EXPECT_EQ(0, NavigationControllerBase::CurrentPageIndex);
    EXPECT_EQ(nullptr, Scenes().GetSceneByName("4"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(NavigationTest, BackOnTheMenuQuitsWhenNoPopUpIsOpen) {
    session.PressBack();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // One press is expected to leave exactly two matching Info lines.
    EXPECT_EQ(2, session.Logs().Count("quit", engine::LogLevel::Info));
}

TEST_F(NavigationTest, BackOnTheMenuClosesTheTopmostPopUpFirst) {
    auto* page = session.CurrentPage();
    // Closing a pop-up destroys its object. A Ref then tests false, where a raw pointer would
    // dangle.
    std::vector<engine::Ref<engine::GameObject>> popUps;
    for (const char* name : {"Older", "Newer"}) {
        auto* object = engine::GameObject::Create(name, page->GetTransform());
        // The order of adding is the order of stacking: the first press closes Newer, the second
        // Older, and only the third quits.
        page->PopUps.emplace_back(object->AddComponent<framework::PopUpBase>());
        popUps.emplace_back(object);
    }
    session.PressBack();
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(popUps[0]);
    EXPECT_FALSE(popUps[1]);
    session.PressBack();
    EXPECT_FALSE(popUps[0]);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    session.PressBack();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(NavigationTest, BackKeyDoesNothingWhileAnActivityLoads) {
    GoTo("2");
    // Half a second falls well inside the two-second load.
    session.Engine().Seconds(0.5);
    session.PressBack();
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    ASSERT_TRUE(session.WaitForPage("2"));
    // The press was dropped, not kept for later: the activity still opens and stays in the
    // history.
    EXPECT_EQ((std::vector<std::string>{"MainMenu", "2"}), History());
}

TEST_F(NavigationTest, ARefusedLoadLeavesTheCurrentPageUsable) {
    framework::PageBaseLink beyond{"21", "21", "c0a7a10e-0000-4000-8000-210000000000"};
    EntryPointBase::NavigationController()->NavitageTo(beyond, 21);
    // No time is stepped before these checks, so the refusal and the return to a usable menu must
    // be complete when NavitageTo returns.
    EXPECT_EQ(1, session.Logs().Count("GameController: failed load activity 21!",
                                      engine::LogLevel::Error));
    EXPECT_NE(nullptr, Scenes().GetSceneByName("MainMenu"));
    EXPECT_TRUE(session.CurrentPage()->IsActiv);
    EXPECT_EQ(0, NavigationControllerBase::CurrentPageIndex);
    EXPECT_TRUE(EntryPointBase::Current()->BackNavigationByEscape);
    GoTo("1");  // the next request is not blocked
    ASSERT_TRUE(session.WaitForPage("1"));
}

TEST_F(NavigationTest, ARefusedWayBackKeepsTheHistory) {
    GoTo("3");
    ASSERT_TRUE(session.WaitForPage("3"));
    GoTo("4");  // "next" from the win window; while it loads, the way back is refused
    session.Engine().Seconds(0.5);
    EntryPointBase::NavigationController()->GoBack();
    EXPECT_EQ(1, session.Logs().Count(
                     "MonoLevelsLoader: failed load level '0' due to another level is loading now.",
                     engine::LogLevel::Error));
    ASSERT_TRUE(session.WaitForPage("4"));
    // Had the refused GoBack removed the activity's entry, the menu would be the only one left and
    // the next Back press would quit the game.
    EXPECT_EQ((std::vector<std::string>{"MainMenu", "3"}), History());
    EXPECT_EQ(1, NavigationControllerBase::CurrentPageIndex);

    session.PressBack();  // back from the activity still returns to the menu, not out of the game
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_EQ((std::vector<std::string>{"MainMenu"}), History());
}

TEST_F(NavigationTest, ASecondLoadDuringTheFirstIsRefusedAndTheFirstCompletes) {
    GoTo("6");
    session.Engine().Seconds(1.0);
    GoTo("7");
    EXPECT_EQ(1, session.Logs().Count(
                     "MonoLevelsLoader: failed load level '7' due to another level is loading now.",
                     engine::LogLevel::Error));
    ASSERT_TRUE(session.WaitForPage("6"));
    // Longer than a whole load, to show that the request for 7 was discarded and not queued behind
    // 6.
    session.Engine().Seconds(3.0);
    EXPECT_EQ(nullptr, Scenes().GetSceneByName("7"));
}

TEST_F(NavigationTest, PageEntryWaitIsAtLeastOneSecondAndNegativeMeansOne) {
    auto* page = session.CurrentPage();
    page->WaitTimeLoadScreen = -3;
    // The page is already active after SetUp, so the flag is cleared by hand; otherwise the check
    // at 0.9 s could not tell a wait from no wait.
    page->IsActiv = false;
    page->OnNavigatedTo(std::any());
    EXPECT_FLOAT_EQ(1.0f, page->WaitTimeLoadScreen);
    // The -3 has become 1, so the page is still inactive at 0.9 s and active by 1.1 s.
    session.Engine().Seconds(0.9);
    EXPECT_FALSE(page->IsActiv);
    session.Engine().Seconds(0.2);
    EXPECT_TRUE(page->IsActiv);
}

TEST(NavigationStartTest, AStrayPageSceneIsUnloadedAndALoadedStartPageIsKept) {
    testkit::TestEngine engine(game::CreateSceneRegistry(game::GameActivities()));
    engine->Scenes().LoadScene("3", engine::LoadSceneMode::Additive);
    engine->Scenes().LoadScene("MainMenu", engine::LoadSceneMode::Additive);
    // Taken before the application scene loads, so that the comparison below proves the same scene
    // object was kept and not unloaded and loaded again.
    engine::Scene* menu = engine->Scenes().GetSceneByName("MainMenu");
    // Loaded last on purpose: the stray activity and the menu must already be there when the
    // application starts.
    engine->Scenes().LoadScene(game::kApplicationSceneName, engine::LoadSceneMode::Additive);
    engine.Frames(1);
    EXPECT_EQ(nullptr, engine->Scenes().GetSceneByName("3"));
    EXPECT_EQ(menu, engine->Scenes().GetSceneByName("MainMenu"));
    EXPECT_EQ(0, engine.Logs().Count("START Load Async"));
    // The controller and its page may not exist during the first frames, so each is tested before
    // it is used.
    ASSERT_TRUE(engine.RunUntil([] {
        auto* nav = EntryPointBase::NavigationController();
        return nav && nav->ActivPage() && nav->ActivPage()->IsActiv;
    }));
}

}  // namespace
