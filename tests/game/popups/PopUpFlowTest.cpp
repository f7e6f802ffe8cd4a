/*
 * Follows pop-ups from opening to closing on the main menu page, along with the buttons that close
 * them or lead to another page. Going back, by key or by button, removes the topmost pop-up first
 * and asks the application to quit only when none is left on this first page. A closing pop-up
 * flies out before it is destroyed, so the tests let time run before they look at the result. The
 * last tests cover navigation buttons, with and without a target, and the hold that a child lock
 * demands.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/application/EntryPointBase.h"
#include "framework/buttons/UIButtonGoBack.h"
#include "framework/buttons/UIButtonLockableBase.h"
#include "framework/buttons/UIButtonNavigateTo.h"
#include "framework/buttons/UIButtonSimple.h"
#include "framework/buttons/UIChildLockBannerBalloon.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/popups/ImagePopUpBase.h"
#include "framework/popups/InputPopUpBase.h"
#include "framework/popups/SimpleImagePopUpBase.h"
#include "framework/popups/TextPopUp.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/BackButton.h"
#include "game/application/CustomNavigationController.h"
#include "game/popups/PopUpTemplates.h"
#include "game/scripting/ScriptedSession.h"
#include "gamekit/GameSession.h"

using engine::GameObject;
using framework::EntryPointBase;
using game::ApplicationRoot;
using testkit::GameSession;

namespace {

// Each test gets its own session, already standing on the main menu. The helpers act on the
// current page, so they need the menu to be up.
class PopUpFlowTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test body be skipped, so tests can rely on a current page.
    void SetUp() override { ASSERT_TRUE(session.WaitForMenu()); }

    framework::TextPopUp* OpenTextPopUp(const std::string& title) {
        // The result is null both when no pop-up was created and when the template holds another
        // kind, so callers check it before use.
        auto* popUp = dynamic_cast<framework::TextPopUp*>(session.CurrentPage()->CreatePopUp());
        if (popUp) popUp->SetTitle(title);
        return popUp;
    }
    // A button on the menu's canvas, in its lower-left area.
    template <class TButton>
    TButton* MenuButton(const std::string& name) {
        GameObject* object = GameObject::CreateUI(name, session.CurrentPage()->GetTransform());
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        // Both anchors sit on the lower-left corner, so the position is counted from there and the
        // button does not stretch with the canvas.
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->anchoredPosition = {300, 300};
        rect->sizeDelta = {200, 200};
        object->AddComponent<engine::Image>();
        return object->AddComponent<TButton>();
    }
    glm::vec2 CentreOf(const std::string& name) {
        glm::vec4 rect;
        EXPECT_TRUE(game::ScriptedSession::ScreenRect(GameObject::Find(name), rect)) << name;
        // The rectangle holds x, y, width and height, so half the size is added to the corner:
        // {200, 200, 200, 200} gives {300, 300}.
        return {rect.x + rect.z / 2, rect.y + rect.w / 2};
    }
    // Press and Release are separate so that a test can let time pass while the finger is down.
    // Each queues its event and runs one frame to have it handled.
    void Press(const glm::vec2& at) {
        engine::Input::QueuePointer({0, engine::PointerEvent::Phase::Began, at});
        session.Engine().Frames(1);
    }
    void Release(const glm::vec2& at) {
        engine::Input::QueuePointer({0, engine::PointerEvent::Phase::Ended, at});
        session.Engine().Frames(1);
    }
    bool MusicOn() const { return ApplicationRoot::AppOptions()->MusicEnabled(); }

    GameSession session;
};

TEST_F(PopUpFlowTest, BackClosesTheTopmostPopUpFirstWhileTheVeilKeepsTapsFromThePage) {
    // These references turn false once the pop-up is destroyed, which lets the test watch it go. A
    // raw pointer would be left dangling.
    engine::Ref<framework::TextPopUp> older = OpenTextPopUp("Older");
    engine::Ref<framework::TextPopUp> newer = OpenTextPopUp("Newer");
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(2u, session.CurrentPage()->PopUps.size());
    session.Engine().Seconds(1.0);

    ASSERT_TRUE(MusicOn());
    // Tap succeeds even though the veil takes the touch, so its result does not show that the
    // button reacted. The option has to be checked as well.
    ASSERT_TRUE(session.Tap("MusicButton"));
    EXPECT_TRUE(MusicOn()) << "the tap landed on the veil, not on the music button";

    session.PressBack();
    // After 0.3 s the pop-up still exists, and by 0.8 s in all it must be gone. The other tests
    // wait the 0.8 s in one go.
    session.Engine().Seconds(0.3);
    EXPECT_TRUE(newer) << "still flying out";
    session.Engine().Seconds(0.5);
    EXPECT_FALSE(newer);
    EXPECT_TRUE(older);
    EXPECT_EQ(1u, session.CurrentPage()->PopUps.size());

    session.PressBack();
    session.Engine().Seconds(0.8);
    EXPECT_FALSE(older);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    ASSERT_TRUE(session.Tap("MusicButton"));
    EXPECT_FALSE(MusicOn()) << "with the pop-ups gone the page takes taps again";
    // With no pop-up left, the same key now acts on the page, and going back from the first page
    // means quitting.
    session.PressBack();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(PopUpFlowTest, APageGivesThePopUpsOkButtonBehaviourThroughTheApplication) {
    engine::Ref<framework::TextPopUp> popUp = OpenTextPopUp("Sound");
    ASSERT_TRUE(popUp);
    popUp->SetMessage("Music is off");
    popUp->SetButtonsCount(1, true);
    // The template's OK button is a plain object until the application adds click behaviour to it.
    // The page then decides what a click does.
    framework::UIButtonSimpleBase* ok =
        EntryPointBase::Current()->CreateUiButtonSimple(popUp->OkButton.Get());
    ASSERT_NE(nullptr, ok);
    int clicks = 0;
    ok->Click.Subscribe([&](framework::UIButtonSimpleBase*) {
        ++clicks;
        // GoBack follows the same order as the back key, so it closes the open pop-up and leaves
        // the menu page in place.
        EntryPointBase::NavigationController()->GoBack();
    });
    session.Engine().Seconds(1.0);
    EXPECT_EQ("Music is off", popUp->Message->text);
    EXPECT_EQ(59, popUp->Title->fontSize);
    ASSERT_TRUE(session.Tap("OkButton"));
    EXPECT_EQ(1, clicks);
    session.Engine().Seconds(0.8);
    EXPECT_FALSE(popUp);
    EXPECT_TRUE(session.CurrentPage()->PopUps.empty());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(PopUpFlowTest, AnEmptyTemplateIsLoggedAndOpensNothing) {
    // Replaces the application's template with an empty prefab. Creation must then return null,
    // leave the page's list alone and log one error.
    EntryPointBase::Current()->PopUpTemplate = engine::Prefab();
    EXPECT_EQ(nullptr, session.CurrentPage()->CreatePopUp());
    EXPECT_TRUE(session.CurrentPage()->PopUps.empty());
    EXPECT_EQ(1, session.Logs().Count("there is no PopUpTemplate", engine::LogLevel::Error));
    // An empty prefab passed in by the caller is refused in the same way, with a null result.
    EXPECT_EQ(nullptr, session.CurrentPage()->CreateSimpleImagePopUp(engine::Prefab()));
}

TEST_F(PopUpFlowTest, TheOtherTemplatesOpenTheirFamilies) {
    auto* page = session.CurrentPage();
    auto* image = page->CreateImagePopUp();
    ASSERT_NE(nullptr, image);
    image->Init(engine::Resources::LoadTexture("Graphics/Menu/popup_panel"), 2);
    EXPECT_NE(nullptr, page->CreateInputPopUp());
    auto* card = page->CreateSimpleImagePopUp(
        game::PopUpTemplates::SimpleImagePopUp("Graphics/Menu/rate_button"));
    ASSERT_NE(nullptr, card);
    EXPECT_TRUE(card->YesButton && card->YesButton->UseChildLock) << "the yes of a card is gated";
    // Pop-ups of all three families share the page's one list, so back can close them in turn.
    EXPECT_EQ(3u, page->PopUps.size());
    session.Engine().Seconds(1.0);
    // One press closes one pop-up, and the wait lets it finish flying out before the next press.
    // If a press closed two, a later one would reach the page and request a quit.
    for (int i = 0; i < 3; ++i) {
        session.PressBack();
        session.Engine().Seconds(0.8);
    }
    EXPECT_TRUE(page->PopUps.empty());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(PopUpFlowTest, BackButtonsOnAPopUpCloseItAndOnTheFirstPageQuit) {
    // The framework's button and the game's own must behave alike, so both go through the same
    // steps on a fresh pop-up.
    for (bool gameButton : {false, true}) {
        SCOPED_TRACE(gameButton ? "BackButton" : "UIButtonGoBack");
        engine::Ref<framework::TextPopUp> popUp = OpenTextPopUp("Grown-ups");
        // The cross must be visible before it can be tapped.
        popUp->SetCrossCancelVisible(true);
        GameObject* cross = popUp->CrossCancel.Get();
        if (gameButton) cross->AddComponent<game::BackButton>();
        else cross->AddComponent<framework::UIButtonGoBack>();
        session.Engine().Seconds(1.0);
        ASSERT_TRUE(session.Tap("CrossCancel"));
        session.Engine().Seconds(0.8);
        EXPECT_FALSE(popUp);
        EXPECT_FALSE(engine::Application::IsQuitRequested());
    }
    // The same kind of button, now on the page with no pop-up open, has nothing to close and so
    // requests a quit.
    MenuButton<framework::UIButtonGoBack>("GoBackButton");
    session.Engine().Frames(1);
    ASSERT_TRUE(session.Tap("GoBackButton"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(PopUpFlowTest, AGatedNavigationButtonGoesOnlyAfterAHoldWithTheGamesBanner) {
    auto* button = MenuButton<framework::UIButtonNavigateTo>("ToActivityOne");
    button->UseChildLock = true;
    button->TargetPage = *game::CustomNavigationController::GetPageByName("1");
    session.Engine().Frames(1);
    glm::vec2 at = CentreOf("ToActivityOne");
    // This log line marks the start of navigation. Counting it shows both that a short tap starts
    // nothing and that a hold starts it just once.
    const std::string loading = "MonoLevelsLoader: try load level '1'.";

    Press(at);
    // The banner is looked up while the finger is still down. The cast also proves that it is the
    // balloon kind.
    auto* banner = dynamic_cast<framework::UIChildLockBannerBalloon*>(
        framework::UIButtonLockableBase::CurrentBanner());
    ASSERT_NE(nullptr, banner) << "the application's ChildLockTemplate";
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/LocalizedTextures/en/seconds"),
              banner->Suffix->sprite);
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Common/Digits/3"), banner->Seconds->sprite);
    auto* title = banner->Text->Find("Title")->GetGameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/LocalizedTextures/en/parental_gate"),
              title->sprite);
    // The finger lifts after 0.3 s, too early for the gate. The further second would reveal a
    // navigation that started late.
    session.Engine().Seconds(0.3);
    Release(at);
    session.Engine().Seconds(1.0);
    EXPECT_EQ(0, session.Logs().Count(loading)) << "a short tap does not navigate";

    Press(at);
    session.Engine().Seconds(2.1);
    // Checked before the release: the hold itself starts the navigation, not the lifting of the
    // finger.
    EXPECT_EQ(1, session.Logs().Count(loading));
    Release(at);
    ASSERT_TRUE(session.WaitForPage("1"));
}

TEST_F(PopUpFlowTest, AGoToButtonWithoutATargetDoesNothing) {
    MenuButton<framework::UIButtonNavigateTo>("Nowhere");
    session.Engine().Frames(1);
    ASSERT_TRUE(session.Tap("Nowhere"));
    // Longer than the 2.1 s hold that opens the gate in the test before, so a delayed navigation
    // would show up too.
    session.Engine().Seconds(2.5);
    // The shorter text matches an attempt to load whatever level, not just one particular page.
    EXPECT_EQ(0, session.Logs().Count("try load level"));
    EXPECT_EQ("MainMenu", session.CurrentPage()->GetGameObject()->Name());
}

}  // namespace
