/*
 * Runs the whole game headless and checks the page that offers other apps: what each place shows,
 * what it takes to reach a store, and how the page closes. Every test starts with the page already
 * open, because SetUp waits for the menu, opens the page through the application root and lets one
 * second pass. The tests then find objects in the scene by name and act on them with the session's
 * finger, the back key or a direct call. Whether a store page was asked for is read from the
 * captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/promotion/UIMoreGamesItem.h"
#include "game/application/ApplicationRoot.h"
#include "gamekit/GameSession.h"

using engine::GameObject;
using framework::UIMoreGamesItem;

namespace {

class MoreGamesPageTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may take the open page
    // for granted.
    void SetUp() override {
        ASSERT_TRUE(session.WaitForMenu());
        auto* root = dynamic_cast<game::ApplicationRoot*>(framework::EntryPointBase::Current());
        ASSERT_NE(nullptr, root);
        ASSERT_NE(nullptr, root->ShowMoreGames());
        session.Engine().Seconds(1.0);
    }
    // Null both when no such object is found and when the object has no UIMoreGamesItem, so
    // callers assert the result before using it.
    static UIMoreGamesItem* Item(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        return object ? object->GetComponent<UIMoreGamesItem>() : nullptr;
    }

    testkit::GameSession session;
};

TEST_F(MoreGamesPageTest, RelatedAppsThenAFreePlaceThenTheOtherAppsWithTheirIconsAndNames) {
    struct Case {
        const char* item;
        const char* id;
        const char* icon;
        const char* name;
    };
    // The numbers skip from 2 to 4 because place 3 stays free between the two groups; the last app
    // sits on HubButton, not on a numbered item.
    for (Case c :
         {Case{"Item 1", "org.countalong.shapegarden.free", "shape_garden", "Shape Garden"},
          Case{"Item 2", "org.countalong.paintpond.free", "paint_pond", "Paint Pond"},
          Case{"Item 4", "org.countalong.soundfarm", "sound_farm", "Sound Farm"},
          Case{"Item 5", "org.countalong.starpuzzle", "star_puzzle", "Star Puzzle"},
          Case{"HubButton", "org.countalong.kitebox", "kite_box", "Kite Box"}}) {
        UIMoreGamesItem* item = Item(c.item);
        ASSERT_NE(nullptr, item) << c.item;
        EXPECT_EQ(c.id, item->Link()) << c.item;
        ASSERT_TRUE(item->Icon) << c.item;
        ASSERT_NE(nullptr, item->Icon->sprite) << c.item;
        EXPECT_EQ(c.icon, item->Icon->sprite->Name()) << c.item;
        // The icon's object carries the sprite's name, which is what lets a test tap "sound_farm"
        // instead of "Item 4".
        EXPECT_EQ(c.icon, item->Icon->GetGameObject()->Name()) << c.item;
        EXPECT_EQ(c.name, item->Label->text) << c.item;
    }
    EXPECT_EQ(nullptr, GameObject::Find("Item 3"));
    EXPECT_EQ(nullptr, GameObject::Find("Item 6"));
    EXPECT_TRUE(session.Logs().Contains("Showing kitebox"));
}

TEST_F(MoreGamesPageTest, AnAppsStorePageOpensOnlyAfterTheParentalGatesHold) {
    ASSERT_TRUE(session.Tap("sound_farm"));
    session.Engine().Seconds(0.5);
    // Checked without an app id, so a request for any app would fail the test.
    EXPECT_FALSE(session.Logs().Contains("EditorNativePlugin.ShowOtherApp"));
    // Time passes between the two gestures so that the hold is judged apart from the short tap.
    session.Engine().Seconds(3.0);
    ASSERT_TRUE(session.Hold("sound_farm", 2.5));
    EXPECT_TRUE(
        session.Logs().Contains("EditorNativePlugin.ShowOtherApp(org.countalong.soundfarm)"));
}

TEST_F(MoreGamesPageTest, AnItemWithALinkThatCannotBeAStoreIdOpensNothing) {
    UIMoreGamesItem* item = Item("Item 1");
    ASSERT_NE(nullptr, item);
    item->SetLink("https://example.org/?id=1");
    // Called directly, with no finger held on the item, so the link itself has to be the reason
    // for the refusal; the log line checked below confirms it.
    item->GoToStore();
    EXPECT_FALSE(session.Logs().Contains("EditorNativePlugin.ShowOtherApp"));
    EXPECT_TRUE(session.Logs().Contains("is not a store id; nothing is opened"));
}

TEST_F(MoreGamesPageTest, BackAndTheCloseButtonCloseThePage) {
    session.PressBack();
    session.Engine().Seconds(0.5);
    EXPECT_EQ(nullptr, GameObject::Find("MoreGamesPage"));
    auto* root = dynamic_cast<game::ApplicationRoot*>(framework::EntryPointBase::Current());
    // Back has closed the first page, so a second one is opened to try the close button.
    ASSERT_NE(nullptr, root->ShowMoreGames());
    session.Engine().Seconds(1.0);
    ASSERT_TRUE(session.Tap("CloseButton"));
    session.Engine().Seconds(0.5);
    EXPECT_EQ(nullptr, GameObject::Find("MoreGamesPage"));
    // Back on this page must close the page only, and not count as leaving the game.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

}  // namespace
