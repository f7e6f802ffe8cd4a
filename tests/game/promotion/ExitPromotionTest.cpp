/*
 * Tests what the back key does on the main menu when promotions are on: it shows the first one
 * that can be offered, or quits if none can. Every test starts a session, sets the list of
 * promotions on the entry point, presses back, and answers with a button or checks that nothing
 * came up. Results are read from the quit flag, the session log and the stored record of answered
 * promotions. Most of the logged store ids tell which promotion was on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/application/OptionsProviderBase.h"
#include "framework/navigation/NavigationControl.h"
#include "gamekit/GameSession.h"
#include "testkit/TempDir.h"

using engine::GameObject;
using framework::EntryPointBase;
using testkit::GameSession;

namespace {

// The main menu with promotions switched on, as a test configuration does.
bool StartWithPromotions(GameSession& session, const std::vector<std::string>& promos) {
    // The settings are written only once the menu is up; if it does not come, they stay as they
    // were and the caller's assertion stops the test.
    if (!session.WaitForMenu()) return false;
    EntryPointBase::Current()->ShowPromotion = true;
    EntryPointBase::Current()->Promos = promos;
    return true;
}

void BackAndSettle(GameSession& session) {
    session.PressBack();
    // Gives the promotion a second to appear before a button is pressed.
    session.Engine().Seconds(1.0);
}

bool PromotionShown() { return GameObject::Find("ImagePopUp") != nullptr; }
bool Quit() { return engine::Application::IsQuitRequested(); }
framework::OptionsProviderBase& Options() { return *EntryPointBase::Options(); }

// Holds the gated yes button long enough to pass the gate.
bool PassTheGate(GameSession& session) {
    // Returns false if the button cannot be held, so that a test does not go on as if the gate had
    // been passed.
    if (!session.Hold("YesButton", 2.5)) return false;
    session.Engine().Seconds(0.5);
    return true;
}

TEST(ExitPromotionTest, BackShowsThePromotionInsteadOfQuittingAndThenWaitsForAnAnswer) {
    GameSession session;
    ASSERT_TRUE(StartWithPromotions(session, {"ShapeGarden", "PaintPond"}));
    BackAndSettle(session);
    ASSERT_TRUE(PromotionShown());
    EXPECT_FALSE(Quit());
    // The back key is switched off while the promotion is up, which is why the second press below
    // changes nothing.
    EXPECT_FALSE(EntryPointBase::Current()->BackNavigationByEscape);
    EXPECT_TRUE(session.Logs().Contains(
        "CountInstalledApps(org.countalong.shapegarden.free, org.countalong.shapegarden)"));
    // Back neither closes the promotion nor opens another one.
    BackAndSettle(session);
    EXPECT_TRUE(PromotionShown());
    EXPECT_EQ(1u, session.CurrentPage()->PopUps.size());
    EXPECT_FALSE(Quit());
}

TEST(ExitPromotionTest, LaterAndNoThanksQuitAndOnlyLaterOffersThePromotionAgain) {
    struct Case {
        const char* button;
        bool answered;
    };
    // Both buttons quit, but only the cancel button records the promotion as answered. Each case
    // has a session of its own, since the first one ends with quit requested.
    for (Case c : {Case{"LaterButton", false}, Case{"CancelButton", true}}) {
        GameSession session;
        ASSERT_TRUE(StartWithPromotions(session, {"PaintPond"}));
        BackAndSettle(session);
        ASSERT_TRUE(PromotionShown()) << c.button;
        ASSERT_TRUE(session.Tap(c.button)) << c.button;
        EXPECT_TRUE(Quit()) << c.button;
        EXPECT_TRUE(session.Logs().Contains("quit")) << c.button;
        EXPECT_EQ(c.answered, Options().IsPromoShown("PaintPond")) << c.button;
    }
}

TEST(ExitPromotionTest, YesBehindTheGateOpensTheStorePageAndTheGameQuitsOnComingBack) {
    GameSession session;
    ASSERT_TRUE(StartWithPromotions(session, {"PaintPond"}));
    BackAndSettle(session);
    ASSERT_TRUE(session.Tap("YesButton"));
    session.Engine().Seconds(0.5);
    EXPECT_FALSE(session.Logs().Contains("EditorNativePlugin.ShowOtherApp"))
        << "a short tap only shows the gate's banner";
    session.Engine().Seconds(3.0);
    ASSERT_TRUE(PassTheGate(session));
    EXPECT_TRUE(
        session.Logs().Contains("EditorNativePlugin.ShowOtherApp(org.countalong.paintpond.free)"));
    // The promotion is already recorded as answered before the game quits, so the record does not
    // depend on the user coming back.
    EXPECT_TRUE(Options().IsPromoShown("PaintPond"));
    EXPECT_FALSE(Quit()) << "the game waits for the user to come back from the store";
    // Focus is taken and given back with a frame after each change, so the game sees both the
    // leaving and the return. Quitting waits for this pair.
    session.Engine()->SetFocus(false);
    session.Engine().Frames(1);
    session.Engine()->SetFocus(true);
    session.Engine().Frames(1);
    EXPECT_TRUE(Quit());
}

TEST(ExitPromotionTest, AnAnsweredPromotionIsPassedOverForTheNextOne) {
    GameSession session;
    ASSERT_TRUE(StartWithPromotions(session, {"ShapeGarden", "PaintPond"}));
    // The mark has to be set before the back key, which is when the choice is made. The log then
    // names PaintPond's id although ShapeGarden stands first in the list.
    Options().MarkPromoAsShown("ShapeGarden");
    BackAndSettle(session);
    ASSERT_TRUE(PromotionShown());
    ASSERT_TRUE(PassTheGate(session));
    EXPECT_TRUE(
        session.Logs().Contains("EditorNativePlugin.ShowOtherApp(org.countalong.paintpond.free)"));
}

TEST(ExitPromotionTest, APromotionWithoutPictureOrStoreIdIsSkippedForTheNextOne) {
    // Star Puzzle has a store id but no picture; "Unknown" is not in the catalogue.
    GameSession session;
    // The list is tried in order: StarPuzzle and Unknown are passed over within the same back
    // press, and ShapeGarden is the one shown.
    ASSERT_TRUE(StartWithPromotions(session, {"StarPuzzle", "Unknown", "ShapeGarden"}));
    BackAndSettle(session);
    ASSERT_TRUE(PromotionShown());
    EXPECT_TRUE(
        session.Logs().Contains("The promotion 'StarPuzzle' has no picture; it is skipped"));
    EXPECT_FALSE(Quit());
    ASSERT_TRUE(PassTheGate(session));
    EXPECT_TRUE(session.Logs().Contains(
        "EditorNativePlugin.ShowOtherApp(org.countalong.shapegarden.free)"));
}

TEST(ExitPromotionTest, WithNothingToShowTheBackKeyIsOnAgainAndBackQuits) {
    // The lists cover nothing to offer, one entry that cannot be shown, and two of them. Their
    // sizes 0, 1 and 2 tell the cases apart in a failure message.
    for (const std::vector<std::string>& promos :
         {std::vector<std::string>{}, std::vector<std::string>{"StarPuzzle"},
          std::vector<std::string>{"Unknown", "StarPuzzle"}}) {
        GameSession session;
        ASSERT_TRUE(StartWithPromotions(session, promos));
        // No time is run after the key, so quitting must be requested within the press itself.
        session.PressBack();
        EXPECT_TRUE(EntryPointBase::Current()->BackNavigationByEscape) << promos.size();
        EXPECT_TRUE(Quit()) << promos.size();
        EXPECT_FALSE(PromotionShown()) << promos.size();
    }
}

TEST(ExitPromotionTest, AnAnsweredPromotionIsNotOfferedAtTheNextStart) {
    // The folder is declared outside the inner block so that it outlives both sessions. The first
    // session ends with that block, before the second opens the same data, as at a real restart.
    testkit::TempDir data;
    {
        GameSession first("English", data.Path());
        ASSERT_TRUE(StartWithPromotions(first, {"ShapeGarden"}));
        BackAndSettle(first);
        ASSERT_TRUE(first.Tap("CancelButton"));
    }
    GameSession second("English", data.Path());
    ASSERT_TRUE(StartWithPromotions(second, {"ShapeGarden"}));
    second.PressBack();
    EXPECT_FALSE(PromotionShown());
    EXPECT_TRUE(Quit());
}

TEST(ExitPromotionTest, BackWithAPopUpOfTheMenuOpenClosesItAndOffersNothing) {
    GameSession session;
    ASSERT_TRUE(StartWithPromotions(session, {"ShapeGarden"}));
    // The play button opens a pop-up over the menu, and back goes to that first. The back key
    // stays switched on, as no promotion has taken it over.
    ASSERT_TRUE(session.Tap("PlayButton"));
    session.Engine().Seconds(1.0);
    BackAndSettle(session);
    EXPECT_FALSE(PromotionShown());
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(EntryPointBase::Current()->BackNavigationByEscape);
}

}  // namespace
