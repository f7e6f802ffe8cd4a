/*
 * Checks when the prompt to rate the app is offered, what each way of closing it does, and that
 * the game registers no notice of its own at start-up. The fixture starts a whole game, makes a
 * RateThisAppHelper by hand and counts its closing events. The helper's decision rests on two
 * stored options, the launch count and the flag that the prompt was shown, so tests set these
 * before asking NeedShowPopUp or calling ShowPopUp. Results are read from the scene, the options
 * and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/application/OptionsProviderBase.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/notifications/NotifyManager.h"
#include "framework/promotion/RateThisAppHelper.h"
#include "gamekit/GameSession.h"

using engine::GameObject;
using framework::EntryPointBase;
using framework::RateThisAppHelper;
using testkit::GameSession;

namespace {

// Looked up at each call and not kept, so it follows the entry point that is current when a test
// starts another game. It needs a running game, since the pointer is dereferenced unchecked.
framework::OptionsProviderBase& Options() { return *EntryPointBase::Options(); }

// The rating notice on the main menu, as a test configuration registers it at start-up.
class RatingNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.WaitForMenu());
        rating = std::make_shared<RateThisAppHelper>();
        rating->Init();
        // Counts closings, so a test can tell a prompt that closed once from one that never
        // reported it or reported it twice.
        rating->PopUpClosedEvent.Subscribe([this] { ++closings; });
    }
    bool PromptShown() const { return GameObject::Find("RateUsPopUp") != nullptr; }

    GameSession session;
    std::shared_ptr<RateThisAppHelper> rating;
    int closings = 0;
};

TEST_F(RatingNoticeTest, AsksFromTheFourthStartOnUntilAnswered) {
    struct Case {
        int launches;
        bool answered;
        bool asks;
    };
    // 3 and 4 are the two sides of the limit; 50 shows that the offer has no upper end, and 50
    // with the flag set that an answer outweighs any launch count.
    for (Case c : {Case{1, false, false}, Case{3, false, false}, Case{4, false, true},
                   Case{50, false, true}, Case{50, true, false}}) {
        // Both options are set for each case, so no case depends on the one before it.
        Options().SetLaunchCount(c.launches);
        Options().SetMbRateWasShowed(c.answered);
        EXPECT_EQ(c.asks, rating->NeedShowPopUp()) << c.launches << " launches";
    }
}

TEST_F(RatingNoticeTest, EachAnswerClosesThePromptAndDecidesWhetherToAskAgain) {
    struct Case {
        const char* button;
        // True when the button needs a long hold, as YesButton does; the others answer to a tap.
        bool hold;
        bool rates;
        // What NeedShowPopUp must say after the prompt has closed, with the launch count still at
        // 5.
        bool askedAgain;
    };
    for (Case c : {Case{"YesButton", true, true, false}, Case{"LaterButton", false, false, true},
                   Case{"CancelButton", false, false, false},
                   Case{"CancelCrossButton", false, false, false}}) {
        // Each answer gets a new game with its own temporary data folder, so the flag stored by
        // one answer cannot reach the next.
        GameSession game;
        ASSERT_TRUE(game.WaitForMenu());
        auto helper = std::make_shared<RateThisAppHelper>();
        helper->Init();
        int closed = 0;
        helper->PopUpClosedEvent.Subscribe([&closed] { ++closed; });
        Options().SetLaunchCount(5);
        ASSERT_TRUE(helper->ShowPopUp()) << c.button;
        // Showing alone already sets the flag. LaterButton is the one case that must be asked
        // again, so that answer has to take the flag back.
        EXPECT_TRUE(Options().MbRateWasShowed()) << "stored as soon as it is shown";
        game.Engine().Seconds(1.0);
        ASSERT_TRUE(c.hold ? game.Hold(c.button, 2.5) : game.Tap(c.button)) << c.button;
        game.Engine().Seconds(1.5);
        EXPECT_EQ(nullptr, GameObject::Find("RateUsPopUp")) << c.button;
        EXPECT_EQ(1, closed) << c.button;
        EXPECT_EQ(c.rates, game.Logs().Contains("EditorNativePlugin.RateThisApp")) << c.button;
        EXPECT_EQ(c.askedAgain, helper->NeedShowPopUp()) << c.button;
        EXPECT_FALSE(EntryPointBase::Current()->RateUsTemplate)
            << "the closed prompt's template is released";
    }
}

TEST_F(RatingNoticeTest, AShortTapOnRateOnlyShowsTheGatesBanner) {
    Options().SetLaunchCount(5);
    ASSERT_TRUE(rating->ShowPopUp());
    session.Engine().Seconds(1.0);
    ASSERT_TRUE(session.Tap("YesButton"));
    session.Engine().Seconds(0.3);
    EXPECT_NE(nullptr, GameObject::Find("ChildLockBanner"));
    EXPECT_TRUE(PromptShown());
    // The bare name is searched for, so no form of the rating call may appear in the log.
    EXPECT_FALSE(session.Logs().Contains("RateThisApp"));
}

TEST_F(RatingNoticeTest, WithoutItsTemplateThePromptIsNotOfferedAndNothingIsStored) {
    Options().SetLaunchCount(5);
    // An empty prefab stands for a missing template. ShowPopUp must give up before it stores the
    // flag, or the player would never be asked although nothing was shown.
    EntryPointBase::Current()->RateUsTemplate = engine::Prefab();
    EXPECT_FALSE(rating->ShowPopUp());
    EXPECT_FALSE(Options().MbRateWasShowed());
    EXPECT_TRUE(rating->NeedShowPopUp());
}

TEST_F(RatingNoticeTest, BackClosesThePromptAndTheChainGoesOn) {
    Options().SetLaunchCount(5);
    ASSERT_TRUE(rating->ShowPopUp());
    session.Engine().Seconds(1.0);
    session.PressBack();
    session.Engine().Seconds(1.5);
    EXPECT_FALSE(PromptShown());
    // Back must raise the closing event just as a button does, since whoever waits for that event
    // could not go on otherwise.
    EXPECT_EQ(1, closings);
    EXPECT_FALSE(rating->NeedShowPopUp()) << "a prompt closed by back was shown";
}

TEST(RatingNoticeStartTest, TheGameItselfRegistersNoStartUpNotice) {
    GameSession session;
    ASSERT_TRUE(session.WaitForMenu());
    EXPECT_TRUE(EntryPointBase::Current()->InitAppNotifyManager->Notifies.empty());
    // Asserted apart from the start-up list above: the two managers hold separate lists, and just
    // the promotion one has an entry.
    ASSERT_EQ(1u, EntryPointBase::Current()->PromoNotifyManager->Notifies.size())
        << "only the news";
}

}  // namespace
