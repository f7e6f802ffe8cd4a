/*
 * Takes a whole game session to activity 1 and watches the hint player from outside. The free
 * functions look up the page, player and hand anew at each call and give null, false or an empty
 * name while there is none, so they can serve as conditions to wait for. Each test calls Open,
 * which sets the zero point for its timings, and then waits, taps or changes the player's fields.
 * PlayedBefore has to precede Open, because the activity takes its first-play decision as it
 * starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "01-apple/AppleController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialTarget.h"
#include "gamekit/GameSession.h"

// The tutorial hand of activity 1, played through the real game: the first play, the idle
// hints of later plays, and the ways a hint ends.

namespace {

using framework::EntryPointBase;
using game::AnimationPlayer;
using game::TutorialController;
using testkit::GameSession;

game::MiniGameController* Page() {
    // Gives null when the active page is not a mini game, the main menu for example, and the
    // functions below pass that null on.
    return dynamic_cast<game::MiniGameController*>(
        EntryPointBase::NavigationController()->ActivPage());
}

AnimationPlayer* Player() {
    game::MiniGameController* page = Page();
    return page ? page->GetComponent<AnimationPlayer>() : nullptr;
}

// Null until the first hint, because the player makes its hand only then. A pointer kept from an
// earlier hint may be stale, so ask again.
TutorialController* Hand() {
    AnimationPlayer* player = Player();
    return player ? player->Hand() : nullptr;
}

bool HandShown() {
    TutorialController* hand = Hand();
    return hand && hand->IsShown();
}

std::string HandState() {
    TutorialController* hand = Hand();
    return hand && hand->StateMachine ? hand->StateMachine->CurrentStateName() : "";
}

engine::GameObject* Apple(int number) {
    return engine::GameObject::Find("Apple_" + std::to_string(number));
}

// Apples are numbered from 1 but TargetId counts from 0, so Apple_3 is target 2. The apple has to
// exist.
game::TutorialTarget* TargetOf(int apple) {
    return Apple(apple)->GetComponent<game::TutorialTarget>();
}

class TutorialPlayerTest : public ::testing::Test {
protected:
    // The default lets TEST_F construct the fixture without arguments, while the offset suite
    // passes its own screen size.
    explicit TutorialPlayerTest(GameSession::Options options = {}) : session(options) {}
    void SetUp() override { ASSERT_TRUE(session.WaitForMenu()); }
    // Activity 1 as a child plays it after its first time.
    void PlayedBefore() { game::ApplicationRoot::AppOptions()->SetActTutorialShowed(1, true); }
    // Opens activity 1 and runs until its scene has started: the hints count from there (the
    // page takes another second before it calls itself active).
    void Open() {
        const auto* link = game::CustomNavigationController::GetPageByName("1");
        ASSERT_NE(nullptr, link);
        EntryPointBase::NavigationController()->NavitageTo(*link, 1);
        ASSERT_TRUE(session.Engine().RunUntil([] { return Apple(1) && Player(); }, 5.0));
    }
    int Count() { return Page()->Counter()->Count(); }
    int Errors() { return session.Logs().Count("", engine::LogLevel::Error); }

    GameSession session;
};

TEST_F(TutorialPlayerTest, TheFirstPlayShowsTheHandOnTheFirstAppleAfterOneSecond) {
    Open();
    EXPECT_TRUE(game::ApplicationRoot::AppOptions()->GetActTutorialShowed(1))
        << "marked at the start, before the hint is seen";
    // The two limits bracket the one-second delay: nothing at 0.9 s, the hand by 1.2 s.
    session.Engine().Seconds(0.9);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 0.3));
    EXPECT_EQ(TutorialController::AppearsState, HandState());
    TutorialController* hand = Hand();
    // As a child of the apple's transform, the hand moves along with it.
    EXPECT_EQ(Apple(1)->GetTransform(), hand->GetTransform()->Parent());
    const glm::vec3 finger = hand->GetTransform()->Position();
    const glm::vec3 apple = Apple(1)->GetTransform()->Position();
    EXPECT_NEAR(apple.x, finger.x, 0.5f);
    EXPECT_NEAR(apple.y, finger.y, 0.5f);
    EXPECT_EQ(0, Errors()) << session.Logs().Dump();
}

TEST_F(TutorialPlayerTest, LaterPlaysShowTheHandOnlyAfterEightIdleSecondsAndThenEveryEight) {
    PlayedBefore();
    Open();
    // Past the one second of a first play. With the next wait 7.8 s have gone by, and the hand
    // must then come before 8.3 s.
    session.Engine().Seconds(1.2);
    EXPECT_FALSE(HandShown());
    session.Engine().Seconds(6.6);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 0.5));
    // It taps after appearing, and appears anew at the next idle hint.
    session.Engine().Seconds(1.0);
    EXPECT_EQ(TutorialController::TapsState, HandState());
    // Now 7.5 s after the first hint. The animation must not have begun anew yet, and has to do so
    // within the next 0.8 s, around the eight-second mark.
    session.Engine().Seconds(6.5);
    EXPECT_NE(TutorialController::AppearsState, HandState());
    EXPECT_TRUE(session.Engine().RunUntil(
        [] { return HandState() == TutorialController::AppearsState; }, 0.8));
    EXPECT_TRUE(HandShown());
}

TEST_F(TutorialPlayerTest, ATapDuringTheAppearanceReachesTheAppleAndItsCountEndsTheHints) {
    Open();
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 1.5));
    ASSERT_EQ(TutorialController::AppearsState, HandState());
    // The hand's finger is on this very apple: the tap must go through the hand.
    ASSERT_TRUE(session.Tap("Apple_1"));
    EXPECT_TRUE(Apple(1)->GetComponent<game::AppleController>()->IsClicked());
    EXPECT_TRUE(HandShown()) << "the hand stays until the apple counts";
    ASSERT_TRUE(session.Engine().RunUntil([&] { return Count() == 1; }, 2.0));
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(Player()->HintsRunning());
    session.Engine().Seconds(9);  // past the next idle hint
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialPlayerTest, ACountWhileTheNewHandWaitsToBePlacedKeepsItHidden) {
    Open();
    // The hand exists from the hint on and is placed at the next physics step.
    ASSERT_TRUE(session.Engine().RunUntil([] { return Hand() != nullptr; }, 1.5));
    ASSERT_FALSE(HandShown());
    Player()->ResetTimer();  // what the page does at a count
    Player()->FinishAnimation();
    // Gives the pending placement time to happen, so a hand that ignored the finish would be
    // visible by now.
    session.Engine().Seconds(0.2);
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialPlayerTest,
       WhenTheActivityDrivesItsHintsACompletionLeavesTheHandButTheWinStopsThem) {
    Open();
    // With this set, a count stops the hints but leaves the hand standing. Without it the same
    // count hides the hand too, as in the tap test above.
    Page()->CustomFinishAnimation = true;
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 1.5));
    ASSERT_TRUE(session.Tap("Apple_2"));
    ASSERT_TRUE(session.Engine().RunUntil([&] { return Count() == 1; }, 2.0));
    EXPECT_TRUE(HandShown());
    EXPECT_FALSE(Player()->HintsRunning());
}

TEST_F(TutorialPlayerTest, BackWhileTheHandShowsLeavesCleanlyAndTheNextPlayIsNotAFirstOne) {
    Open();
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 1.5));
    ASSERT_TRUE(session.WaitForPage("1"));  // the back key works on an active page
    ASSERT_TRUE(HandShown());
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    // Longer than the idle period, so a timer that outlived its page would fire in the menu, where
    // the error count at the end could reveal it.
    session.Engine().Seconds(10);
    Open();
    // A first play would show the hand within this time. The next wait runs to 8.7 s, which covers
    // the idle hint.
    session.Engine().Seconds(1.2);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(session.Engine().RunUntil(HandShown, 7.5));
    EXPECT_EQ(0, Errors()) << session.Logs().Dump();
}

TEST_F(TutorialPlayerTest, StartingTheIdleCountAgainKeepsTheHintsComing) {
    PlayedBefore();
    Open();
    session.Engine().Seconds(3);
    Player()->InitMainTutorial();  // an activity entering its next phase does this
    // This is 10.5 s after opening, past the original mark of eight, so a hidden hand proves that
    // the count began again at 3 s. The hint is now due at 11 s.
    session.Engine().Seconds(7.5);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(session.Engine().RunUntil(HandShown, 1.0));
}

TEST_F(TutorialPlayerTest, CompletedAndHiddenTargetsAreSkipped) {
    Open();
    // A target drops out either by its flag or by being inactive. One apple of each kind leaves
    // the third as the first candidate.
    TargetOf(1)->Completed = true;
    Apple(2)->SetActive(false);
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 1.5));
    EXPECT_EQ(Apple(3)->GetTransform(), Hand()->GetTransform()->Parent());
}

TEST_F(TutorialPlayerTest, WithNoTargetLeftNothingShowsAndTheCountGoesOn) {
    PlayedBefore();
    Open();
    for (int apple = 1; apple <= 5; ++apple) TargetOf(apple)->Completed = true;
    // One idle hint passes at 8 s without a target. The timer keeps going, so the target freed
    // below gets its hand at 16 s, about 7 s from here and inside the 8 s limit.
    session.Engine().Seconds(9);
    EXPECT_EQ(nullptr, Hand());
    EXPECT_TRUE(Player()->HintsRunning());
    TargetOf(4)->Completed = false;
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 8.0));
    EXPECT_EQ(Apple(4)->GetTransform(), Hand()->GetTransform()->Parent());
}

TEST_F(TutorialPlayerTest, AChosenTargetCompletedBeforeTheNextHintStopsThePlayer) {
    Open();
    // Set after the player has started and still in time, as the values are used when the hint
    // comes.
    Player()->TutorialType = game::TutorialType::GameViewByTargetId;
    Player()->TargetId = 2;
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 1.5));
    EXPECT_NEAR(
        0.0f,
        glm::distance(Apple(3)->GetTransform()->Position(), Hand()->GetTransform()->Position()),
        0.5f);
    // The hand may stay until the next idle hint. With a fixed target the player then stops and
    // does not look for another one, hence the limit just above eight seconds.
    TargetOf(3)->Completed = true;
    ASSERT_TRUE(session.Engine().RunUntil([] { return !HandShown(); }, 8.5));
    EXPECT_FALSE(Player()->HintsRunning());
    session.Engine().Seconds(9);
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialPlayerTest, AfterAStopASecondAnimationGoesToTheNextTargetWithANewHand) {
    Open();
    AnimationPlayer* player = Player();
    player->TutorialType = game::TutorialType::GameViewByTargetId;
    player->SecondAnimation = true;
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 1.5));
    // A Ref tests false once its object is destroyed, whereas a raw pointer would keep the old
    // address and could not show that the hand is gone.
    engine::Ref<TutorialController> first(Hand());
    // The activity stops the player and starts it again, as for its next phase.
    player->ResetTimer();
    player->FinishAnimation();
    player->InitMainTutorial();
    // A restart waits for the idle period, not for the one second of a first play.
    session.Engine().Seconds(7.5);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 1.0));
    // Counted from zero, so the second apple.
    EXPECT_EQ(1, player->TargetId);
    EXPECT_NEAR(
        0.0f,
        glm::distance(Apple(2)->GetTransform()->Position(), Hand()->GetTransform()->Position()),
        0.5f);
    EXPECT_FALSE(first) << "one hand per scene";
}

TEST_F(TutorialPlayerTest, ATargetIdOutsideTheTargetsIsLoggedAndShowsNothing) {
    Open();
    Player()->TutorialType = game::TutorialType::GameViewByTargetId;
    // The five targets have ids 0 to 4, which makes 5 the first one out of range.
    Player()->TargetId = 5;
    session.Engine().Seconds(1.5);
    EXPECT_EQ(nullptr, Hand());
    EXPECT_EQ(
        1, session.Logs().Count("target 5 is not one of its 5 targets", engine::LogLevel::Error));
}

// The tap hand stands off its target by the offset, in percent of the screen height.
struct OffsetCase {
    int width;
    int height;
    // Ten percent of the height: 108 for 1080 and 153.6 for 1536. The width plays no part.
    float expectedRise;
};

class TutorialOffsetTest : public TutorialPlayerTest,
                           public ::testing::WithParamInterface<OffsetCase> {
protected:
    // Static because it runs before the base class is constructed; GetParam is static too and
    // already usable then.
    static GameSession::Options Screen() {
        GameSession::Options options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        return options;
    }
    TutorialOffsetTest() : TutorialPlayerTest(Screen()) {}
};

TEST_P(TutorialOffsetTest, TheDefaultOffsetLiftsTheTapHandAboveItsTarget) {
    Open();
    Player()->DefaultTutorialOffset = {0, 10};
    // If this were used or added, the finger would also move sideways and the check on x would
    // fail.
    TargetOf(1)->AnimationOffset = {30, 30};  // replaced by the player's offset
    ASSERT_TRUE(session.Engine().RunUntil(HandShown, 1.5));
    const glm::vec3 finger = Hand()->GetTransform()->Position();
    const glm::vec3 apple = Apple(1)->GetTransform()->Position();
    EXPECT_NEAR(apple.x, finger.x, 0.5f);
    EXPECT_NEAR(GetParam().expectedRise, finger.y - apple.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialOffsetTest,
                         ::testing::Values(OffsetCase{1920, 1080, 108.0f},
                                           OffsetCase{2048, 1536, 153.6f}));

}  // namespace
