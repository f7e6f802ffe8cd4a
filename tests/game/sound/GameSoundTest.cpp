/*
 * Runs the game and checks which sounds start, from which object and at what volume, by reading
 * the audio system's record of events. One fixture builds an engine with its own scene for
 * activity 3, to test how the music fades around a win; the other tests use a full game session.
 * The helpers work on whatever engine is current, through static access points, so a test must
 * have its engine or session running before it calls them. Navigation takes frames, so tests wait
 * for the page before they check it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/sound/MediaPlayerBase.h"
#include "framework/sound/UIPlaySound.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/activity/InteractableController.h"
#include "game/activity/MiniGameController.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "game/application/GameScenes.h"
#include "game/sound/ClickSound.h"
#include "game/sound/SoundController.h"
#include "game/sound/VolumeChanger.h"
#include "gamekit/GameSession.h"
#include "library/effects/SoundEffect.h"
#include "testkit/ShadowAssets.h"
#include "testkit/TempDir.h"

using framework::EntryPointBase;
using game::SoundController;
using testkit::GameSession;
using namespace engine;

namespace {

const std::string kMusic = "Sounds/Music/background";
const std::string kWin = "Sounds/Effects/win";

// Returns copies in the order recorded. The record keeps growing until it is cleared, so the
// result covers the time since then and not just the last action.
std::vector<AudioRecord> Plays(const std::string& clip) {
    std::vector<AudioRecord> found;
    for (const AudioRecord& record : AudioSystem::Current()->Record()) {
        if (record.event == AudioEvent::Play && record.clip == clip) found.push_back(record);
    }
    return found;
}

// Finds the page by its number written as text, then passes the number along as well. It does not
// wait for the page to open. A failed assertion here leaves this helper but not the calling test.
void GoTo(int number) {
    const auto* link = game::CustomNavigationController::GetPageByName(std::to_string(number));
    ASSERT_NE(nullptr, link);
    EntryPointBase::NavigationController()->NavitageTo(*link, number);
}

// Null while there is no navigation controller, no active page, or a page that is not a mini game
// such as the main menu, so it can be polled during loading.
game::MiniGameController* Page() {
    auto* navigation = EntryPointBase::NavigationController();
    return navigation ? dynamic_cast<game::MiniGameController*>(navigation->ActivPage()) : nullptr;
}

// Counts the objects instead of asking for the instance, so a second music object would show up.
size_t MusicObjects() { return FindObjectsOfType<SoundController>(true).size(); }

// Activity 3 as a scene would configure it with sound: a controller that lowers the music and
// waits for the test to win, and a win sound on the page.
void BuildQuietActivity(Scene&) {
    // The scene's parts are added between Begin and Finish.
    game::ActivityScene scene =
        game::ActivitySceneKit::Begin(3, "Graphics/Common/loading_background");
    GameObject* controller = GameObject::Create("Controller", scene.content);
    controller->AddComponent<game::InteractableController>();
    controller->AddComponent<game::VolumeChanger>();
    auto* winEffect = GameObject::Create("WinSound", scene.root->GetTransform())
                          ->AddComponent<library::SoundEffect>();
    winEffect->clip = AudioClip::Load(kWin);
    // The link through which the page finds its win sound; the clip is already set by then.
    scene.page->WinEffect = winEffect;
    game::ActivitySceneKit::Finish(scene);
}

class ActivityMusicTest : public ::testing::Test {
protected:
    // The registry goes in while the engine is built, so activity 3 is already replaced when the
    // application scene loads.
    ActivityMusicTest() : engine(Registry()) {
        engine->Scenes().LoadScene(game::kApplicationSceneName);
    }
    // Static because it runs in the constructor's initializer list, before the engine member
    // exists.
    static SceneRegistry Registry() { return game::CreateSceneRegistry({{3, BuildQuietActivity}}); }
    bool WaitForActivity() {
        // Page() is tested first because it stays null until the activity's page is there.
        return engine.RunUntil([] { return Page() && Page()->IsActiv; });
    }
    float MusicVolume() {
        // Needs a living music object; it reads the source's volume at this moment, which may be
        // in the middle of a fade.
        return SoundController::Instance()->GetComponent<AudioSource>()->Volume();
    }
    testkit::TestEngine engine;
};

TEST_F(ActivityMusicTest, EnteringAnActivityBringsTheMusicLowersItAndTheWinRaisesIt) {
    // The controller can exist before it has a page, so both are awaited.
    ASSERT_TRUE(engine.RunUntil([] {
        return EntryPointBase::NavigationController() &&
               EntryPointBase::NavigationController()->ActivPage();
    }));
    // As if the activity were reached without the main menu, which brings the music otherwise.
    GameObject::Destroy(SoundController::Instance()->GetGameObject());
    // Lets the destruction take effect before the objects are counted.
    engine.Frames(1);
    ASSERT_EQ(0u, MusicObjects());
    // Drops whatever played during start-up, so the counts below begin with the activity.
    AudioSystem::Current()->ClearRecord();
    GoTo(3);
    ASSERT_TRUE(WaitForActivity());
    EXPECT_EQ(1u, MusicObjects()) << "the page made it from the application's template";
    // Slightly longer than the one-second fade, so the volume has settled at its low level of
    // 0.05.
    engine.Seconds(1.1);
    EXPECT_EQ(1u, Plays(kMusic).size());
    EXPECT_FLOAT_EQ(0.05f, MusicVolume());
    EXPECT_TRUE(Plays(kWin).empty());

    // Reaching this count wins the page. No frame runs before the checks that follow, so the win
    // sound has to start inside this call.
    Page()->Counter()->SetCount(3);
    double won = Time::TimeSinceStart();
    ASSERT_EQ(1u, Plays(kWin).size()) << "the base win animation is over at once";
    EXPECT_NEAR(won, Plays(kWin).front().time, 1e-9);
    engine.Seconds(0.5);
    // Halfway through a linear one-second rise from 0.05 to 1: 0.05 + 0.5 * 0.95 = 0.525. The
    // tolerance covers the frame steps.
    EXPECT_NEAR(0.05f + 0.5f * 0.95f, MusicVolume(), 0.03f);
    // Brings the total to 1.1 seconds, past the end of the rise.
    engine.Seconds(0.6);
    EXPECT_FLOAT_EQ(1.0f, MusicVolume());
    EXPECT_NE(nullptr, GameObject::Find("WinWindow"));
    EXPECT_EQ(1u, Plays(kMusic).size()) << "the music never restarted";
}

class GameSoundTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on the
    // main menu being open.
    void SetUp() override { ASSERT_TRUE(session.WaitForPage("MainMenu")); }
    GameSession session;
};

TEST_F(GameSoundTest, TheMusicSurvivesPagesAndStartsOnlyOnce) {
    GoTo(2);
    ASSERT_TRUE(session.WaitForPage("2"));
    session.Engine().Seconds(0.5);
    // Checked before going back, so that the same count at the end means the second page did not
    // start the music again.
    ASSERT_EQ(1u, Plays(kMusic).size());
    EntryPointBase::NavigationController()->GoBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    GoTo(5);
    ASSERT_TRUE(session.WaitForPage("5"));
    session.Engine().Seconds(0.5);
    EXPECT_EQ(1u, MusicObjects());
    EXPECT_EQ(1u, Plays(kMusic).size());
    EXPECT_TRUE(SoundController::Instance()->IsPlaying());
}

TEST_F(GameSoundTest, BackOnTheMainMenuDestroysTheMusicObjectAndQuits) {
    SoundController::Instance()->CheckInstance();
    session.Engine().Frames(1);
    // Shows that there is a music object to destroy; without this the zero after Back would prove
    // nothing.
    ASSERT_EQ(1u, MusicObjects());
    session.PressBack();
    EXPECT_EQ(0u, MusicObjects());
    EXPECT_EQ(2, session.Logs().Count("quit"));
    EXPECT_TRUE(session.Engine()->GetState().quitRequested);
}

TEST_F(GameSoundTest, TheMediaPlayerPlaysNamedSoundsOnTheApplicationObject) {
    framework::MediaPlayerBase* player = EntryPointBase::MediaPlayer();
    ASSERT_NE(nullptr, player);
    // The name is given without its "Sounds/" folder, while the record holds the full path.
    player->PlaySound("Effects/tap");
    std::vector<AudioRecord> taps = Plays("Sounds/Effects/tap");
    ASSERT_EQ(1u, taps.size());
    EXPECT_EQ(EntryPointBase::Current()->GetGameObject()->Name(), taps.front().source);
}

TEST_F(GameSoundTest, UIPlaySoundPlaysOnlyOnTheEventItsTriggerNames) {
    using Trigger = framework::UIPlaySound::Trigger;
    using Handler = void (framework::UIPlaySound::*)(PointerEventData&);
    // Pairs each trigger with the one handler that should sound for it.
    const std::vector<std::pair<Trigger, Handler>> cases = {
        {Trigger::OnClick, &framework::UIPlaySound::OnPointerClick},
        {Trigger::OnPointerOver, &framework::UIPlaySound::OnPointerEnter},
        {Trigger::OnPointerOut, &framework::UIPlaySound::OnPointerExit},
        {Trigger::OnPress, &framework::UIPlaySound::OnPointerDown},
        {Trigger::OnRelease, &framework::UIPlaySound::OnPointerUp},
    };
    auto* sound = GameObject::CreateUI("Bell")->AddComponent<framework::UIPlaySound>();
    // A new component reacts to a press unless told otherwise; later tests rely on this and set no
    // trigger.
    EXPECT_EQ(Trigger::OnPress, sound->trigger);
    sound->audioClip = AudioClip::Load("Sounds/Effects/pop");
    PointerEventData pointer;
    for (const auto& [trigger, matching] : cases) {
        sound->trigger = trigger;
        // The record is not cleared between rounds, so each round measures its own increase.
        size_t before = Plays("Sounds/Effects/pop").size();
        // Calls all five handlers directly, the matching one among them. An increase of exactly
        // one therefore means that the other four stayed silent.
        for (const auto& [other, handler] : cases) (sound->*handler)(pointer);
        EXPECT_EQ(before + 1, Plays("Sounds/Effects/pop").size())
            << "trigger " << static_cast<int>(trigger) << " plays on its own event only";
        session.Engine().Frames(1);
    }
    // One log line for each round that sounded, five in total; a handler that logs without playing
    // would raise the count.
    EXPECT_EQ(static_cast<int>(cases.size()), session.Logs().Count("Play sound"));
}

TEST_F(GameSoundTest, UIPlaySoundStopsTheOtherMediaPlayerSounds) {
    framework::MediaPlayerBase* player = EntryPointBase::MediaPlayer();
    player->PlaySound("Effects/whoosh", false, true);
    // The map is keyed by the name as passed to PlaySound, without the folder in front.
    AudioSource* whoosh = player->NameSoundMap["Effects/whoosh"].Get();
    // Must be playing first, or the check after the press would pass without anything being
    // stopped.
    ASSERT_TRUE(whoosh->IsPlaying());
    auto* sound = GameObject::CreateUI("Bell")->AddComponent<framework::UIPlaySound>();
    sound->audioClip = AudioClip::Load("Sounds/Effects/pop");
    PointerEventData pointer;
    sound->OnPointerDown(pointer);
    EXPECT_FALSE(whoosh->IsPlaying());
    EXPECT_EQ(1u, Plays("Sounds/Effects/pop").size());
}

TEST_F(GameSoundTest, AButtonClicksWithTheMusicObjectsClickWhenPressed) {
    auto* click = GameObject::CreateUI("PlayButton")->AddComponent<game::ClickSound>();
    PointerEventData pointer;
    click->OnPointerDown(pointer);
    std::vector<AudioRecord> clicks = Plays("Sounds/Effects/click");
    ASSERT_EQ(1u, clicks.size());
    // The button itself is the source of the click, not the music object.
    EXPECT_EQ("PlayButton", clicks.front().source);
    EXPECT_EQ(1u, MusicObjects());
}

TEST(BrokenClickTest, ABrokenClickSoundWarnsOnceHoweverOftenButtonsArePressed) {
    testkit::TempDir assets;
    // The content starts with the Ogg signature but no valid stream follows, so the file is found
    // and then fails to decode. It must be in place before the session starts.
    testkit::ShadowAssets(assets.Path(), "Resources/Sounds/Effects/click.ogg", "OggS, but no");
    GameSession session(GameSession::Options{.assetsDir = assets.Path()});
    ASSERT_TRUE(session.WaitForMenu());
    auto* click = GameObject::CreateUI("PlayButton")->AddComponent<game::ClickSound>();
    // Taken before the first press; the same count after ten presses shows that they added no
    // warning.
    int warningsBefore = session.Logs().Count("", LogLevel::Warning);
    PointerEventData pointer;
    for (int press = 0; press < 10; ++press) {
        click->OnPointerDown(pointer);
        session.Engine().Frames(1);
    }
    EXPECT_EQ(warningsBefore, session.Logs().Count("", LogLevel::Warning)) << session.Logs().Dump();
    EXPECT_EQ(1, session.Logs().Count("click.ogg", LogLevel::Warning)) << session.Logs().Dump();
    EXPECT_TRUE(Plays("Sounds/Effects/click").empty());
}

TEST(MusicOptionTest, StoredOffTheMusicStaysSilentUntilSwitchedOnAgain) {
    testkit::TempDir data;
    {
        // The inner block ends this session before the next one starts, so the second can know the
        // setting just from the shared data directory.
        GameSession first(GameSession::Options{.dataDir = data.Path()});
        ASSERT_TRUE(first.WaitForPage("MainMenu"));
        game::ApplicationRoot::AppOptions()->SetMusicEnabled(false);
    }
    GameSession session(GameSession::Options{.dataDir = data.Path()});
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    GoTo(4);
    ASSERT_TRUE(session.WaitForPage("4"));
    session.Engine().Seconds(1.0);
    // The music object exists even with the music off; it just does not play.
    EXPECT_EQ(1u, MusicObjects());
    EXPECT_TRUE(Plays(kMusic).empty());
    EXPECT_FALSE(SoundController::Instance()->IsPlaying());

    SoundController::Instance()->SetPlaying(true);
    // Checked without running a frame, so switching on has to start the music inside the call.
    EXPECT_EQ(1u, Plays(kMusic).size());
    EXPECT_TRUE(SoundController::Instance()->IsPlaying());
}

}  // namespace
