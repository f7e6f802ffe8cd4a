/*
 * Taps the town's windows dark one by one and checks the counter, the switch sound, the change
 * from night to day tune and the rise of the moon after the last window. The town has its own
 * tunes while the game's music runs on silently, so much of the checking is about which of them
 * sounds at which stage and after which way out. Tunes are judged from the audio record, the
 * game's music from the volume of its source. The last test opens the town at several screen sizes
 * and compares the scale of the houses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "19-town/TownInteractableController.h"
#include "19-town/WindowController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "game/application/OptionsProvider.h"
#include "game/sound/SoundController.h"
#include "game/tutorial/TutorialTarget.h"
#include "gamekit/ActivityFixture.h"
#include "gamekit/GameSession.h"

using engine::GameObject;
using game::TownInteractableController;
using game::WindowController;

namespace {

constexpr int kWindows = 19;
const std::string kSwitch = "Sounds/Effects/light_switch";
const std::string kNight = "Sounds/Music/town_night";
const std::string kDay = "Sounds/Music/town_day";

std::string WindowName(int number) {
    std::string name = "Window_";
    name += std::to_string(number);
    return name;
}

// Null when the object is not in the scene. A dark window is still found, since only its image is
// switched off, so a null for window 1 serves below as the sign that the town has been unloaded.
WindowController* Window(int number) {
    GameObject* object = GameObject::Find(WindowName(number));
    return object ? object->GetComponent<WindowController>() : nullptr;
}

// Whether the last thing that happened to that clip was its start: it is still playing.
bool StillPlaying(const std::string& clip) {
    // The last matching entry decides: play, stop, play gives true. A clip that was started before
    // the record was cleared counts as silent.
    bool playing = false;
    for (const auto& record : engine::AudioSystem::Current()->Record()) {
        if (record.clip != clip) continue;
        if (record.event == engine::AudioEvent::Play) playing = true;
        if (record.event == engine::AudioEvent::Stop) playing = false;
    }
    return playing;
}

bool IsLastSibling(GameObject* object) {
    const engine::Transform* transform = object->GetTransform();
    // Indices start at 0, so the last of five children has index 4. The object needs a parent.
    return transform->GetSiblingIndex() + 1 == transform->Parent()->ChildCount();
}

// Reads the volume of the audio source itself, which can be zero while the music counts as
// playing.
float MusicVolume() {
    return game::SoundController::Instance()->GetComponent<engine::AudioSource>()->Volume();
}

class TownActivityTest : public testkit::ActivityFixture<19, TownInteractableController> {
protected:
    // Taps windows first..last; each must count.
    void PutOut(int first, int last) {
        // The count has to equal the window's number, so windows go out in order from 1 in a fresh
        // town. PutOut(1, 18) followed by PutOut(19, 19) works; starting at 2 would fail with a
        // count of 1.
        for (int number = first; number <= last; ++number) {
            ASSERT_TRUE(session.Tap(WindowName(number))) << WindowName(number);
            ASSERT_EQ(number, Count()) << WindowName(number);
        }
    }
    // Opens the town again the way the win window's restart does: a fresh scene.
    void Reopen() {
        const auto* link = game::CustomNavigationController::GetPageByName("19");
        ASSERT_NE(nullptr, link);
        framework::EntryPointBase::NavigationController()->NavitageTo(*link, 19);
        // The old town has to be gone first. The page wait below uses the same name and could
        // otherwise be met by the page being left.
        ASSERT_TRUE(session.Engine().RunUntil([] { return Window(1) == nullptr; }, 3.0));
        ASSERT_TRUE(session.WaitForPage("19"));
        ASSERT_NE(nullptr, Controller());
    }
};

TEST_F(TownActivityTest, EachLitWindowGoesDarkWithTheSwitchAndCountsOnce) {
    ASSERT_EQ(kWindows, static_cast<int>(Controller()->Windows().size()));
    GameObject* window = GameObject::Find("Window_7");
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(session.Tap("Window_7"));
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays(kSwitch));
    EXPECT_FALSE(window->GetComponent<engine::Image>()->IsEnabled()) << "the light is out";
    EXPECT_TRUE(window->GetComponent<game::TutorialTarget>()->Completed)
        << "the hand no longer points at a dark window";
    // Tapped again, or reached by a second tap of the same frame, the dark window does nothing.
    ASSERT_TRUE(session.Tap("Window_7"));
    // Calls the handler directly, past the touch handling, so the controller itself has to turn a
    // dark window away.
    Controller()->OnWindowClicked(Window(7));
    session.Engine().Seconds(0.3);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays(kSwitch));
    // A second window shows that the ignored taps did not block the ones that follow.
    ASSERT_TRUE(session.Tap("Window_8"));
    EXPECT_EQ(2, Count());
    EXPECT_EQ(2, Plays(kSwitch));
}

TEST_F(TownActivityTest, TheNightTunePlaysInsteadOfTheGamesMusic) {
    // Leaves the game's music time to fade out before its volume is read.
    session.Engine().Seconds(1.5);
    EXPECT_TRUE(StillPlaying(kNight));
    EXPECT_FALSE(StillPlaying(kDay));
    EXPECT_TRUE(game::SoundController::Instance()->IsPlaying());
    EXPECT_FLOAT_EQ(0.0f, MusicVolume()) << "the game's music makes way for the town's";
}

TEST_F(TownActivityTest, TheNineteenthWindowRaisesTheMoonAndTheStarsAndBringsTheDayTune) {
    auto* controller = Controller();
    GameObject* moon = GameObject::Find("Moon");
    GameObject* target = GameObject::Find("MoonTarget");
    GameObject* veil = GameObject::Find("NightVeil");
    ASSERT_TRUE(moon && target && veil);
    // Both ends of the moon's path are read before the win, while it still stands at its start.
    const glm::vec2 start(moon->GetTransform()->Position());
    const glm::vec2 end(target->GetTransform()->Position());
    // Stops one window short of the win, so that the state just before it can be checked.
    ASSERT_NO_FATAL_FAILURE(PutOut(1, kWindows - 1));
    EXPECT_FALSE(StillPlaying(kDay));
    EXPECT_EQ(0.0f, controller->Stars.front()->color.a) << "no star before the win";
    ASSERT_NO_FATAL_FAILURE(PutOut(kWindows, kWindows));
    const double risingSince = engine::Time::TimeSinceStart();
    session.Engine().Frames(1);
    EXPECT_FALSE(StillPlaying(kNight));
    EXPECT_TRUE(StillPlaying(kDay));

    session.Engine().Seconds(1.0);
    // Half way through, give or take the few frames the tap took after the rise began.
    const float progress = static_cast<float>(engine::Time::TimeSinceStart() - risingSince) / 2;
    // The rise lasts two seconds, so one second and the extra frame above give about 0.51. The
    // other checks use the measured progress, but it has to be near the middle for them to say
    // much.
    ASSERT_NEAR(0.5f, progress, 0.03f);
    const glm::vec2 halfway(moon->GetTransform()->Position());
    // Even pace means a straight line from start to end. The tolerance is 4 percent of the height
    // climbed.
    EXPECT_NEAR(start.y + progress * (end.y - start.y), halfway.y, 0.04f * (end.y - start.y))
        << "the moon rises at an even pace";
    for (const auto& star : controller->Stars) EXPECT_NEAR(progress, star->color.a, 0.04f);
    // The veil loses only part of its opacity: at half way it is 1 - 0.5 / 2.5 = 0.8, and at the
    // end 0.6, as checked again below.
    EXPECT_NEAR(1.0f - progress / 2.5f, veil->GetComponent<engine::Image>()->color.a, 0.02f);
    EXPECT_FALSE(IsLastSibling(moon)) << "the moon stays behind the houses while it rises";

    // Together with the second above this makes a little over 2.2 s, past the end of the rise but
    // before the win event.
    session.Engine().Seconds(1.2);
    const glm::vec2 risen(moon->GetTransform()->Position());
    EXPECT_NEAR(end.x, risen.x, 0.5f);
    EXPECT_NEAR(end.y, risen.y, 0.5f);
    for (const auto& star : controller->Stars) EXPECT_FLOAT_EQ(1.0f, star->color.a);
    EXPECT_NEAR(0.6f, veil->GetComponent<engine::Image>()->color.a, 0.001f);
    EXPECT_TRUE(IsLastSibling(moon)) << "the risen moon shines over the houses";

    // The win event 3 s after the rise began, the page's win window 1 s after that.
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow"));
    ASSERT_TRUE(session.Engine().RunUntil([] { return GameObject::Find("WinWindow"); }, 3.0));
    // Three seconds to the win event and one more to the window make 4.0, with a tenth of a second
    // for late frames.
    EXPECT_NEAR(4.0, engine::Time::TimeSinceStart() - risingSince, 0.1);
    EXPECT_TRUE(StillPlaying(kDay)) << "the day tune plays on under the win window";
    EXPECT_EQ(kWindows, Count());
}

TEST_F(TownActivityTest, WithTheMusicSwitchedOffNeitherTunePlays) {
    // The option is what the town reads on opening; the call below silences the music that is
    // already running.
    game::ApplicationRoot::AppOptions()->SetMusicEnabled(false);
    game::SoundController::Instance()->SetPlaying(false);
    // Opened again so that the town starts up with the switch already off.
    ASSERT_NO_FATAL_FAILURE(Reopen());
    engine::AudioSystem::Current()->ClearRecord();
    ASSERT_NO_FATAL_FAILURE(PutOut(1, kWindows));
    ASSERT_TRUE(session.Engine().RunUntil([] { return GameObject::Find("WinWindow"); }, 6.0));
    EXPECT_EQ(0, Plays(kNight));
    EXPECT_EQ(0, Plays(kDay));
    EXPECT_EQ(kWindows, Plays(kSwitch)) << "sound effects do not follow the music switch";
    EXPECT_FALSE(game::SoundController::Instance()->IsPlaying());
}

// Every way out of the town, at every stage, stops its tunes and leaves the game's music
// playing at the volume of the page that follows.
TEST_F(TownActivityTest, EveryWayOutLeavesTheGamesMusicPlaying) {
    // The stage sets how many windows go out, how long the test then waits and which tune has to
    // be playing on leaving.
    enum class Stage { Playing, MoonRising, WinWindow };
    struct Case {
        const char* name;
        Stage stage;
        // Empty: the back key.
        const char* button;
        const char* nextPage;
        float musicVolume;
    };
    // The last column is the music's volume on the following page. It is 0 after a restart,
    // because the town's night tune takes over again.
    const Case cases[] = {
        {"back while playing", Stage::Playing, "", "MainMenu", 1.0f},
        {"home while playing", Stage::Playing, "HomeButton", "MainMenu", 1.0f},
        {"back while the moon rises", Stage::MoonRising, "", "MainMenu", 1.0f},
        {"previous from the win window", Stage::WinWindow, "PreviousButton", "MainMenu", 1.0f},
        {"next from the win window", Stage::WinWindow, "NextButton", "20", 0.05f},
        {"restart from the win window", Stage::WinWindow, "RestartButton", "19", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves the town, so the next one needs a fresh scene with all windows lit.
        ASSERT_NO_FATAL_FAILURE(Reopen());
        session.Engine().Seconds(1.5);
        if (c.stage == Stage::Playing) {
            ASSERT_NO_FATAL_FAILURE(PutOut(1, 3));
        } else {
            ASSERT_NO_FATAL_FAILURE(PutOut(1, kWindows));
            // One second lies in the middle of the two second rise; 4.6 s is past the 4 s at which
            // the win window appears.
            session.Engine().Seconds(c.stage == Stage::MoonRising ? 1.0 : 4.6);
        }
        // Makes sure there is a tune to stop. Otherwise the silence checked after leaving would
        // prove nothing.
        ASSERT_TRUE(StillPlaying(c.stage == Stage::Playing ? kNight : kDay));
        if (std::string(c.button).empty()) {
            session.PressBack();
        } else {
            ASSERT_TRUE(session.Tap(c.button));
        }
        ASSERT_TRUE(session.Engine().RunUntil([] { return Window(1) == nullptr; }, 3.0));
        // The loading view shows for two seconds: the game's music is back while it does.
        session.Engine().Seconds(1.1);
        EXPECT_FALSE(StillPlaying(kNight));
        EXPECT_FALSE(StillPlaying(kDay));
        EXPECT_TRUE(game::SoundController::Instance()->IsPlaying());
        // Full volume whatever page comes next; the page's own volume applies only after it has
        // opened.
        EXPECT_FLOAT_EQ(1.0f, MusicVolume());
        ASSERT_TRUE(session.WaitForPage(c.nextPage));
        // Gives the music time to move to the volume of the new page.
        session.Engine().Seconds(1.5);
        EXPECT_TRUE(game::SoundController::Instance()->IsPlaying());
        EXPECT_NEAR(c.musicVolume, MusicVolume(), 0.001f);
        EXPECT_FALSE(StillPlaying(kDay));
        // Only the restart leads back into the town, so only there may the night tune be heard.
        EXPECT_EQ(std::string(c.nextPage) == "19", StillPlaying(kNight));
    }
}

// The houses grow with the screen's width, so wide screens are filled with town.
TEST(TownHousesTest, TheHousesAreScaledToTheScreensProportions) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    // The first two sizes are both 4:3 and share one scale, so the proportions decide and not the
    // number of pixels. Wider screens get larger houses.
    for (const Case& c : {Case{1440, 1080, 1.0015f}, Case{2048, 1536, 1.0015f},
                          Case{1920, 1080, 1.199f}, Case{2560, 1080, 1.4624f}}) {
        SCOPED_TRACE(std::to_string(c.width).append("x").append(std::to_string(c.height)));
        // The screen size is set when the session is made, so each size gets a session of its own.
        testkit::GameSession session(
            testkit::GameSession::Options{.width = c.width, .height = c.height});
        ASSERT_TRUE(session.WaitForMenu());
        ASSERT_TRUE(session.OpenActivity(19));
        GameObject* houses = GameObject::Find("Houses");
        ASSERT_NE(nullptr, houses);
        const glm::vec3 scale = houses->GetTransform()->LocalScale();
        EXPECT_NEAR(c.scale, scale.x, 0.001f);
        EXPECT_NEAR(c.scale, scale.y, 0.001f);
        // All three axes carry the same scale, so the houses grow without being distorted.
        EXPECT_NEAR(c.scale, scale.z, 0.001f);
    }
}

}  // namespace
