/*
 * Covers the banners shown by buttons that need a long press, from two sides. The first test
 * builds a small canvas with a locked button and a banner made in code, then holds a press on it
 * while engine time runs. The second runs a whole session and changes the system language, reading
 * after one frame which banner template the current entry point holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/animation/DispatcherTimer.h"
#include "framework/application/EntryPointBase.h"
#include "framework/buttons/UIButtonLockable.h"
#include "framework/layout/UiTestCanvas.h"
#include "game/popups/LocalizeChildLock.h"
#include "game/popups/NewChildLockBanerBaloon.h"
#include "gamekit/GameSession.h"

using engine::GameObject;
using framework::UIButtonLockableBase;

namespace {

// Builds the smallest banner the button can use: a canvas group and the balloon on the root, with
// the Text transform and the Seconds image assigned by hand. Nothing else on the balloon is set,
// and the test relies on this leaving it without a countdown.
GameObject* BuildQuietBalloon() {
    GameObject* root = GameObject::CreateUI("QuietBalloon");
    uitest::UiTestCanvas::RectOf(root)->sizeDelta = {700, 130};
    root->AddComponent<engine::CanvasGroup>();
    auto* balloon = root->AddComponent<game::NewChildLockBanerBaloon>();
    GameObject* words = GameObject::CreateUI("Text", root->GetTransform());
    balloon->Text = words->GetTransform();
    balloon->Seconds =
        GameObject::CreateUI("Seconds", words->GetTransform())->AddComponent<engine::Image>();
    return root;
}

TEST(ChildLockBannersTest, TheBalloonWithoutCountdownStillGrowsTheButtonAndPassesTheGate) {
    uitest::UiTestCanvas ui;
    const glm::vec2 centre{400, 800};
    auto* button = ui.Box("Gated", centre, {200, 200})->AddComponent<framework::UIButtonLockable>();
    button->UseChildLock = true;
    button->ChildLockTemplate = engine::Prefab("QuietBalloon", BuildQuietBalloon);
    int clicks = 0;
    button->Click.Subscribe([&clicks](framework::UIButtonSimpleBase*) { ++clicks; });
    ui.engine.Frames(1);

    ui.Press(centre);
    auto* banner =
        dynamic_cast<game::NewChildLockBanerBaloon*>(UIButtonLockableBase::CurrentBanner());
    ASSERT_NE(nullptr, banner);
    // The press stays down through both waits, 1.5 + 0.6 = 2.1 seconds, and is let go only after
    // the click has been counted. The click therefore comes from the length of the hold and not
    // from the release.
    ui.engine.Seconds(1.5);
    EXPECT_FLOAT_EQ(1.2f, button->GetTransform()->LocalScale().x);
    EXPECT_EQ(3, banner->SecondsShown()) << "nothing counts down";
    EXPECT_EQ(1u, banner->GetGameObject()->GetComponents<framework::DispatcherTimer>().size())
        << "only the timer before the fade";
    ui.engine.Seconds(0.6);
    EXPECT_EQ(1, clicks);
    ui.Release(centre);
    // Releasing puts the scale back from 1.2 to 1.
    EXPECT_FLOAT_EQ(1.0f, button->GetTransform()->LocalScale().x);
}

TEST(ChildLockBannersTest, EachInterfaceLanguageGetsItsBannerAndAChangeWhileRunningIsFollowed) {
    testkit::GameSession session("Russian");
    ASSERT_TRUE(session.WaitForMenu());
    auto* localizer = framework::EntryPointBase::Current()
                          ->GetGameObject()
                          ->AddComponent<game::LocalizeChildLock>();
    localizer->ChildLockENTemplate =
        engine::Prefab("EN", [] { return GameObject::CreateUI("EN"); });
    localizer->ChildLockRUTemplate =
        engine::Prefab("RU", [] { return GameObject::CreateUI("RU"); });
    localizer->ChildLockMultiTemplate =
        engine::Prefab("Multi", [] { return GameObject::CreateUI("Multi"); });
    auto current = [] { return framework::EntryPointBase::Current()->ChildLockTemplate.Name(); };
    // One frame has to run after the templates are assigned, so that the new component can choose
    // among them; the same holds after each language change below.
    session.Engine().Frames(1);
    EXPECT_EQ("RU", current());
    struct Case {
        const char* systemLanguage;
        const char* banner;
    };
    // Each case expects a different banner from the one before it, starting from RU: Multi, EN,
    // Multi, EN, RU. A change that was not followed would leave the old name and fail at once.
    // French and Japanese share Multi, and Portuguese shares EN.
    for (Case c : {Case{"French", "Multi"}, Case{"English", "EN"}, Case{"Japanese", "Multi"},
                   Case{"Portuguese", "EN"}, Case{"Russian", "RU"}}) {
        session.Engine()->SetSystemLanguage(c.systemLanguage);
        session.Engine().Frames(1);
        EXPECT_EQ(c.banner, current()) << c.systemLanguage;
    }
}

}  // namespace
