/*
 * Follows notices from their JSON to the pop-up and the action behind its buttons. The reading and
 * address tests work on plain values, while the fixture's tests show notices on the current page
 * of a running session. There, actions are judged by what the session log records, and closing by
 * whether the pop-up object can still be found and what the notice then reports. The last three
 * tests look at the news helper, which holds one notice and keeps track of whether it has been
 * shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/application/OptionsProviderBase.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/notifications/ImageNotification.h"
#include "framework/notifications/NewsHelper.h"
#include "framework/notifications/NotifyManager.h"
#include "framework/notifications/TextNotification.h"
#include "gamekit/GameSession.h"

using engine::GameObject;
using framework::EntryPointBase;
using framework::ImageNotification;
using framework::NewsHelper;
using framework::TextNotification;
using nlohmann::json;
using testkit::GameSession;

namespace {

// Each test gets its own session, made with the fixture. If the menu does not come up, the failed
// assertion in SetUp keeps the test body from running.
class NoticesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.WaitForMenu()); }
    framework::NavigationControl& Page() { return *session.CurrentPage(); }
    // Returns false when the button cannot be held. After a hold of 2.5 seconds it runs another
    // 1.5, so callers can check straight away that the pop-up has gone.
    bool PassTheGate(const std::string& button) {
        if (!session.Hold(button, 2.5)) return false;
        session.Engine().Seconds(1.5);
        return true;
    }

    GameSession session;
};

TEST(NoticeAddressTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    for (Case c :
         {Case{"https://example.org/news", true}, Case{"http://example.org", true},
          Case{"HTTPS://Example.org/a?b=c", true}, Case{"", false}, Case{"example.org", false},
          Case{"javascript:alert(1)", false}, Case{"file:///data/data/app/prefs", false},
          Case{"intent://scan#Intent", false}, Case{"market://details?id=org.example", false},
          Case{"https://", false}, Case{"https:///path", false},
          Case{"https://example.org/a b", false}, Case{"https://example.org/\nSet-Cookie", false},
          Case{" https://example.org", false}, Case{"httpx://example.org", false}}) {
        EXPECT_EQ(c.opened, TextNotification::IsWebAddress(c.address)) << '"' << c.address << '"';
    }
}

TEST(NoticeReadingTest, NoticesTakeTheirKeysAndLeaveMissingOrMistypedOnesEmpty) {
    // The cancel button's text is the number 5, not a string, so it is read as empty instead of
    // being turned into "5" or stopping the read.
    auto text = TextNotification::FromJson(json::parse(R"({"id": "t1", "type": "text",
        "data": {"title": "Hello", "text": "A message", "ok_button": {"text": "Open",
        "action": "https://example.org"}, "cancel_button": {"text": 5}}})"));
    EXPECT_EQ("t1", text->Id);
    EXPECT_EQ("text", text->Type);
    EXPECT_EQ("Hello", text->Title);
    EXPECT_EQ("A message", text->Text);
    EXPECT_EQ("Open", text->OkText);
    EXPECT_EQ("https://example.org", text->OkAction);
    EXPECT_EQ("", text->CancelText);
    EXPECT_EQ("notification_t1", text->NotificationId());

    auto image = ImageNotification::FromJson(json::parse(R"({"id": "i1", "data":
        {"free_package": "org.example.free", "paid_package": "org.example",
         "background_x": "https://example.org/picture.png"}})"));
    EXPECT_EQ("i1", image->Prefix) << "without a prefix the id stands in";
    EXPECT_EQ("org.example.free", image->FreePackage);
    EXPECT_EQ("org.example", image->PaidPackage);
    EXPECT_EQ("https://example.org/picture.png", image->BackgroundUrl);
    // Only a missing prefix falls back to the id; one given as an empty string stays empty.
    EXPECT_EQ("",
              ImageNotification::FromJson(json::parse(R"({"id": "i2", "data": {"prefix": ""}})"))
                  ->Prefix);
    // A root that is an array instead of an object still gives a notice, with empty fields.
    auto broken = TextNotification::FromJson(json::parse("[1, 2]"));
    EXPECT_EQ("", broken->Id);
}

TEST_F(NoticesTest, TheTextNoticesOkOpensAWebAddressBehindTheGateAndNothingElse) {
    struct Case {
        const char* action;
        const char* logged;
    };
    for (Case c : {Case{"https://example.org/news", "OpenURL: https://example.org/news"},
                   Case{"file:///etc/passwd", "is not a web address; nothing is opened"}}) {
        // The action is pasted into the JSON as it is, so a new case must not contain quotes or
        // backslashes.
        auto notice = TextNotification::FromJson(json::parse(
            std::string(R"({"id": "n", "data": {"title": "T", "ok_button": {"action": ")") +
            c.action + R"("}}})"));
        ASSERT_TRUE(notice->Show(Page()));
        int closed = 0;
        notice->PopUpClosed.Subscribe([&closed] { ++closed; });
        session.Engine().Seconds(1.0);
        // The log keeps its lines from case to case, so the count is taken just before the tap and
        // compared with itself. In the second case it already stands at 1 from the first.
        const int opened = session.Logs().Count("OpenURL");
        ASSERT_TRUE(session.Tap("OkButton"));
        session.Engine().Seconds(0.5);
        EXPECT_EQ(opened, session.Logs().Count("OpenURL")) << "a short tap only shows the banner";
        // Engine time passes between the short tap and the hold, so that the hold starts as a
        // press of its own.
        session.Engine().Seconds(3.0);
        ASSERT_TRUE(PassTheGate("OkButton")) << c.action;
        EXPECT_TRUE(session.Logs().Contains(c.logged)) << c.action;
        EXPECT_FALSE(notice->NeedShowLater());
        EXPECT_EQ(1, closed) << "ok closes the notice";
        EXPECT_EQ(nullptr, GameObject::Find("TextPopUp"));
    }
    // One opening over both cases: the web address. The file address closed its notice like the
    // other but added no line.
    EXPECT_EQ(1, session.Logs().Count("OpenURL"));
}

TEST_F(NoticesTest, TheTextNoticesCancelClosesItAndKeepsItForLater) {
    auto notice = TextNotification::FromJson(json::parse(R"({"id": "c", "data": {}})"));
    ASSERT_TRUE(notice->Show(Page()));
    session.Engine().Seconds(1.0);
    ASSERT_TRUE(session.Tap("CancelButton"));
    session.Engine().Seconds(1.5);
    EXPECT_EQ(nullptr, GameObject::Find("TextPopUp"));
    // Cancelling leaves the notice wanting to be shown later, whereas ok clears that wish in the
    // test above.
    EXPECT_TRUE(notice->NeedShowLater());
}

TEST_F(NoticesTest, TheImageNoticesYesOpensOnlyAStoreIdAndItsCloseButtonCloses) {
    struct Case {
        const char* package;
        const char* logged;
    };
    // A path-like id and an empty one are both refused with the same message, yet the pop-up
    // closes in all three cases, so a bad id does not leave the user stuck in it.
    for (Case c : {Case{"org.example.free", "EditorNativePlugin.ShowOtherApp(org.example.free)"},
                   Case{"../../x?y", "is not a store id; no store page is opened"},
                   Case{"", "is not a store id; no store page is opened"}}) {
        auto notice = std::make_shared<ImageNotification>();
        notice->Id = "img";
        notice->FreePackage = c.package;
        // The picture is set by hand because an image notice without one does not show at all.
        notice->Background = engine::Resources::LoadTexture("Promotion/ShapeGarden");
        ASSERT_TRUE(notice->Show(Page()));
        session.Engine().Seconds(1.0);
        ASSERT_TRUE(PassTheGate("YesButton")) << c.package;
        EXPECT_TRUE(session.Logs().Contains(c.logged)) << c.package;
        EXPECT_EQ(nullptr, GameObject::Find("ImagePopUp")) << c.package;
    }
    EXPECT_EQ(1, session.Logs().Count("EditorNativePlugin.ShowOtherApp"));

    auto closable = std::make_shared<ImageNotification>();
    closable->Background = engine::Resources::LoadTexture("Promotion/ShapeGarden");
    ASSERT_TRUE(closable->Show(Page()));
    session.Engine().Seconds(1.0);
    ASSERT_TRUE(session.Tap("CloseButton"));
    session.Engine().Seconds(1.5);
    EXPECT_EQ(nullptr, GameObject::Find("ImagePopUp"));
    EXPECT_TRUE(closable->NeedShowLater());
}

TEST_F(NoticesTest, AnImageNoticeWithoutPictureShowsNothingAndTheNewsIsNotSpent) {
    auto news = std::make_shared<NewsHelper>();
    news->IsFetched = true;
    news->Notification = std::make_shared<ImageNotification>();
    ASSERT_TRUE(news->NeedShowPopUp());
    // The news counts as waiting before this call, but showing it fails for lack of a picture.
    // IsShowed then stays false and no pop-up is left on the page, so the news can still be
    // offered.
    EXPECT_FALSE(news->ShowNotification(Page()));
    EXPECT_FALSE(news->IsShowed);
    EXPECT_EQ(nullptr, GameObject::Find("ImagePopUp"));
    EXPECT_TRUE(Page().PopUps.empty());
}

TEST_F(NoticesTest, TheNewsShowsItsNoticeOnceAndHandsOnWhenItCloses) {
    auto news = std::make_shared<NewsHelper>();
    news->IsFetched = true;
    // Empty data is enough here, since a text notice shows without any of its texts, unlike an
    // image notice without its picture.
    news->Notification = TextNotification::FromJson(json::parse(R"({"id": "once", "data": {}})"));
    int closed = 0;
    news->PopUpClosedEvent.Subscribe([&closed] { ++closed; });
    ASSERT_TRUE(news->ShowPopUp());
    EXPECT_TRUE(news->IsShowed);
    EXPECT_FALSE(news->NeedShowPopUp());
    session.Engine().Seconds(1.0);
    // The back key closes the notice, and the helper passes this on through its own event exactly
    // once.
    session.PressBack();
    session.Engine().Seconds(1.5);
    EXPECT_EQ(1, closed);
}

TEST_F(NoticesTest, AsBuiltTheNewsFetchesNothingSoOpeningTheLevelSelectionShowsNoNotice) {
    // This is the shared instance that the game itself uses, not one made by the test, so its
    // priority and status are the shipped ones.
    std::shared_ptr<NewsHelper> news = NewsHelper::Instance();
    EXPECT_EQ(20, news->Priority);
    EXPECT_EQ(framework::NotifyStatus::Optional, news->Status);
    ASSERT_TRUE(session.Tap("PlayButton"));
    session.Engine().Seconds(1.5);
    EXPECT_FALSE(news->IsFetched);
    EXPECT_FALSE(news->IsShowed);
    EXPECT_FALSE(framework::NotifyManager::PopUpIsShowing());
    EXPECT_EQ(nullptr, GameObject::Find("TextPopUp"));
    EXPECT_EQ(nullptr, GameObject::Find("ImagePopUp"));
    // No line from the news may be in the log either, so a fetch that was tried and failed would
    // also show up here.
    EXPECT_FALSE(session.Logs().Contains("News:"));
}

}  // namespace
