/*
 * Drives the main menu through a test game session: taps go to buttons by name, and the results
 * are read from the stored options, the sprites, the lights and the sound record. Before tapping
 * inside the language menu a test waits until the new pop-up takes touches. Two further groups
 * test helpers on their own, the grid layout in a bare engine and the spring step as a plain
 * function.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/popups/PopUpBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/OptionsProvider.h"
#include "game/menu/CustomUIGrid.h"
#include "game/menu/LanguageMenu.h"
#include "game/menu/SpringMath.h"
#include "game/sound/SoundController.h"
#include "gamekit/GameSession.h"

using game::ApplicationRoot;
using testkit::GameSession;

namespace {

// A pop-up that just appeared takes touches after this long.
constexpr double kPopUpReady = framework::PopUpBase::TouchGuardSeconds + 0.05;

TEST(MainMenuTest, TheMusicButtonSwitchesTheMusicAndTheChoiceSurvivesARestart) {
    // Both sessions use this directory, which is how the choice gets from the first to the second.
    // The inner block ends the first session before the second one starts.
    testkit::TempDir data;
    {
        GameSession session("English", data.Path());
        ASSERT_TRUE(session.WaitForMenu());
        auto* image = engine::GameObject::Find("MusicButton")->GetComponent<engine::Image>();
        EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Menu/music"), image->sprite);
        ASSERT_TRUE(session.Tap("MusicButton"));
        EXPECT_FALSE(ApplicationRoot::AppOptions()->MusicEnabled());
        EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Menu/music_no"), image->sprite);
        EXPECT_FALSE(game::SoundController::Instance()->IsPlaying());
    }
    GameSession again("English", data.Path());
    ASSERT_TRUE(again.WaitForMenu());
    EXPECT_FALSE(ApplicationRoot::AppOptions()->MusicEnabled());
    // The button is looked up again because the first session's objects went away with it.
    auto* image = engine::GameObject::Find("MusicButton")->GetComponent<engine::Image>();
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Menu/music_no"), image->sprite);
    ASSERT_TRUE(again.Tap("MusicButton"));
    EXPECT_TRUE(ApplicationRoot::AppOptions()->MusicEnabled());
}

TEST(MainMenuTest, TheLanguageMenuLightsTheChoiceAndButtonSevenMeansThai) {
    GameSession session("ChineseSimplified");
    ASSERT_TRUE(session.WaitForMenu());
    ASSERT_TRUE(session.Tap("LanguageButton"));
    session.Engine().Seconds(kPopUpReady);
    // A session started in ChineseSimplified lights entry 7 before anything is chosen, yet tapping
    // button 7 stores Thai. The lit entry and the stored name therefore have to be checked
    // separately.
    EXPECT_NE(nullptr, engine::GameObject::Find("Light_7"));
    EXPECT_EQ(nullptr, engine::GameObject::Find("Light_0"));
    ASSERT_TRUE(session.Tap("Language_7"));
    EXPECT_EQ("Thai", ApplicationRoot::AppOptions()->NumbersLanguage());
    ASSERT_TRUE(session.Tap("Language_2"));
    EXPECT_EQ("Italian", ApplicationRoot::AppOptions()->NumbersLanguage());
    // The light moves with the choice: the new entry is lit and the old one goes out while the
    // menu stays open.
    EXPECT_NE(nullptr, engine::GameObject::Find("Light_2"));
    EXPECT_EQ(nullptr, engine::GameObject::Find("Light_7"));
}

TEST(MainMenuTest, TheLanguageButtonShowsTheFlagOfEachNewChoiceAtOnce) {
    GameSession session;
    ASSERT_TRUE(session.WaitForMenu());
    auto* flag = engine::GameObject::Find("Flag")->GetComponent<engine::Image>();
    ASSERT_TRUE(session.Tap("LanguageButton"));
    session.Engine().Seconds(kPopUpReady);
    for (const char* language : {"Russian", "Italian"}) {
        // The same index names both the button to tap and the flag sprite expected on the menu
        // page, so Language_N must lead to flag_N.
        int index = game::OptionsProvider::IndexOfSoundsPath(language);
        ASSERT_TRUE(session.Tap("Language_" + std::to_string(index)));
        // Checked right after the tap, with the language menu still open, so the flag may not wait
        // for the pop-up to close.
        EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Flags/flag_" + std::to_string(index)),
                  flag->sprite)
            << language;
    }
}

TEST(MainMenuTest, EveryMenuButtonClicks) {
    GameSession session;
    ASSERT_TRUE(session.WaitForMenu());
    // Counts the click effect among all the Play events recorded so far. Other sounds and other
    // kinds of event are left out.
    auto clicks = [] {
        int count = 0;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            if (record.event == engine::AudioEvent::Play && record.clip == "Sounds/Effects/click")
                ++count;
        }
        return count;
    };
    // The last two open a pop-up; back closes it again.
    for (const char* button : {"MusicButton", "MusicButton", "LanguageButton", "PlayButton"}) {
        // Earlier taps are in the record too, so each button is judged by the difference of
        // exactly one, which also catches a click played twice.
        int before = clicks();
        ASSERT_TRUE(session.Tap(button));
        EXPECT_EQ(before + 1, clicks()) << button;
        // The music button opens nothing, so pressing back after it would reach the page itself
        // and ask the application to quit.
        if (std::string(button) != "MusicButton") session.PressBack();
    }
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST(MainMenuTest, WithoutExternalLinksTheGrownUpRowStaysCentred) {
    GameSession session;
    // Set before the wait, so the value is already in place when the menu appears.
    framework::EntryPointBase::Current()->ShowExternalLinks = false;
    ASSERT_TRUE(session.WaitForMenu());
    engine::Transform* row = engine::GameObject::Find("GrownUpRow")->GetTransform();
    float sum = 0;
    int shown = 0;
    for (size_t i = 0; i < row->ChildCount(); ++i) {
        engine::Transform* child = row->GetChild(i);
        // Hidden children keep their place in the hierarchy but must not count towards the centre.
        if (!child->GetGameObject()->ActiveSelf()) continue;
        sum += child->LocalPosition().x;
        ++shown;
    }
    ASSERT_GT(shown, 0);
    // Some children must really be hidden, otherwise a full row that happens to be centred would
    // pass.
    EXPECT_LT(shown, static_cast<int>(row->ChildCount())) << "the store buttons are hidden";
    // The mean x of the visible children must be within half a unit of the row's origin. Two
    // buttons at -100 and 100, for example, average 0.
    EXPECT_NEAR(0.0f, sum / static_cast<float>(shown), 0.5f);
}

TEST(MainMenuTest, AButtonWithNoLanguageStoresNothing) {
    GameSession session;
    ASSERT_TRUE(session.WaitForMenu());
    ASSERT_TRUE(session.Tap("LanguageButton"));
    session.Engine().Seconds(kPopUpReady);
    auto* menu = engine::GameObject::Find("LanguageMenu")->GetComponent<game::LanguageMenu>();
    // Choose is called directly with an index that belongs to no language. The option must keep
    // its initial value, and exactly one warning must be logged.
    menu->Choose(11);
    EXPECT_EQ("Default", ApplicationRoot::AppOptions()->NumbersLanguage());
    EXPECT_EQ(
        1, session.Logs().Count("no numbers language has the index 11", engine::LogLevel::Warning));
}

TEST(CustomUIGridTest, RowsAreLaidOutAndCentred) {
    testkit::TestEngine engine;
    engine.MakeScene();
    struct Case {
        int children, maxPerLine;
        std::vector<glm::vec2> expected;
    };
    // Cells are 200 apart. With maxPerLine 0 the three cells stay on one line, at x -200, 0 and
    // 200. With 2 per line, five cells make rows of 2, 2 and 1 from the top down, at y 200, 0 and
    // -200. The grid is centred as a block, so the lone last cell keeps the left column at x -100
    // instead of moving to 0.
    for (const Case& c :
         {Case{3, 0, {{-200, 0}, {0, 0}, {200, 0}}},
          Case{5, 2, {{-100, 200}, {100, 200}, {-100, 0}, {100, 0}, {-100, -200}}}}) {
        auto* grid = engine::GameObject::Create("Grid")->AddComponent<game::CustomUIGrid>();
        grid->maxPerLine = c.maxPerLine;
        for (int i = 0; i < c.children; ++i)
            engine::GameObject::Create("Cell", grid->GetTransform());
        grid->Reposition();
        for (int i = 0; i < c.children; ++i) {
            glm::vec3 p = grid->GetTransform()->GetChild(static_cast<size_t>(i))->LocalPosition();
            EXPECT_EQ(c.expected[static_cast<size_t>(i)], glm::vec2(p))
                << c.children << " cells, cell " << i;
        }
        engine::GameObject::DestroyImmediate(grid->GetGameObject());
    }
}

TEST(SpringMathTest, StepsInWholeMillisecondsAndCapsLongFrames) {
    // Half a second is 500 steps of one millisecond. Each step covers 15 / 1000 = 0.015 of the
    // distance left, so 0.985 to the power of 500 remains, about 0.0005.
    EXPECT_NEAR(1.0 - std::pow(1.0 - 0.015, 500), game::SpringMath::SpringLerp(15.0f, 0.5f), 1e-4);
    // A frame of three seconds moves no further than one of a single second.
    EXPECT_FLOAT_EQ(game::SpringMath::SpringLerp(15.0f, 1.0f),
                    game::SpringMath::SpringLerp(15.0f, 3.0f));
    EXPECT_FLOAT_EQ(0.0f, game::SpringMath::SpringLerp(15.0f, 0.0f));
    // A sixtieth of a second is 16.67 ms and counts as 17 steps: 1 - 0.985^17 is about 0.2266.
    // Cutting it down to 16 steps would give about 0.215, which is outside the tolerance.
    EXPECT_NEAR(0.227, game::SpringMath::SpringLerp(15.0f, 1.0f / 60), 0.002);
}

}  // namespace
