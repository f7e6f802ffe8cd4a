/*
 * Runs the background music controller in a small test engine and judges it by what the audio
 * system has recorded: play, stop and volume events with their clip, time and level. A test gets
 * its music object in one of three ways: it builds one, loads the registered "Level" scene, or
 * asks for the instance with none present. It then lets engine time pass and compares the record
 * and the source's volume with the expected fade. The helpers keep only records of the music clip,
 * so other sounds cannot upset the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "game/activity/InteractableController.h"
#include "game/loading/LevelsLoader.h"
#include "game/sound/IMusicToggle.h"
#include "game/sound/MusicObject.h"
#include "game/sound/SoundController.h"
#include "game/sound/VolumeChanger.h"
#include "testkit/TestEngine.h"

using namespace engine;
using game::SoundController;

namespace {

const std::string kMusic = "Sounds/Music/background";
// One frame of slack for the start time: a delay that ends between two frames is noticed at the
// next one, so a start due at 0.1 s may be recorded as late as about 0.117 s.
constexpr double kFrame = 1.0 / 60;

// Stands in for the main menu's music button.
class CountingToggle : public MonoBehaviour, public game::IMusicToggle {
public:
    void UpdateValue() override {
        ++updates;
        // Read during the call, so the test learns whether the music was already running when the
        // button was told to redraw. A later call overwrites the value.
        sawPlaying = SoundController::Instance()->IsPlaying();
    }
    int updates = 0;
    bool sawPlaying = false;
};

engine::SceneRegistry WithSceneThatBringsMusic() {
    engine::SceneRegistry registry;
    // The builder runs at each load, so loading "Level" twice brings a second music object into a
    // game that already has one.
    registry.Register("Level", [](Scene&) { game::MusicObjectTemplate().Instantiate(); });
    return registry;
}

// The music object without an application, as a scene that contains one brings it.
class MusicTest : public ::testing::Test {
protected:
    MusicTest() : engine(WithSceneThatBringsMusic()) {
        // The flag lives in a process-wide singleton; each test is a fresh run.
        game::LevelsLoader::ResetInstance();
        engine.MakeScene();
    }
    SoundController* MakeMusic() {
        GameObject* object = game::MusicObjectTemplate().Instantiate();
        return object->GetComponent<SoundController>();
    }
    // The music source's volume changes, from record index `from` on.
    std::vector<float> MusicVolumes(size_t from = 0) const {
        std::vector<float> volumes;
        const auto& record = AudioSystem::Current()->Record();
        for (size_t i = from; i < record.size(); ++i) {
            if (record[i].event == AudioEvent::Volume && record[i].clip == kMusic) {
                volumes.push_back(record[i].volume);
            }
        }
        return volumes;
    }
    std::vector<AudioRecord> Records(AudioEvent event) const {
        std::vector<AudioRecord> found;
        for (const AudioRecord& record : AudioSystem::Current()->Record()) {
            if (record.event == event && record.clip == kMusic) found.push_back(record);
        }
        return found;
    }
    float Volume(SoundController* music) const {
        return music->GetComponent<AudioSource>()->Volume();
    }
    size_t Controllers() const { return FindObjectsOfType<SoundController>(true).size(); }

    testkit::TestEngine engine;
};

TEST_F(MusicTest, TheLoopingTuneStartsOneTenthOfASecondAfterTheFirstFrame) {
    SoundController* music = MakeMusic();
    engine.Frames(1);
    // The delay is measured from the end of the first frame, not from the creation of the object.
    double firstFrame = Time::TimeSinceStart();
    ASSERT_TRUE(engine.RunUntil([&] { return !Records(AudioEvent::Play).empty(); }, 1.0));
    double startedAfter = Records(AudioEvent::Play).front().time - firstFrame;
    EXPECT_GE(startedAfter, 0.1 - 1e-9);
    EXPECT_LE(startedAfter, 0.1 + kFrame + 1e-9);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->GetComponent<AudioSource>()->loop);
    EXPECT_EQ(music, SoundController::Instance());
    EXPECT_EQ("DontDestroyOnLoad", music->GetGameObject()->GetScene()->Name());
}

// Loading "Level" again destroys the scene of the first load. The same pointer, one Play record
// and no Stop record together show that the first object outlived its scene and that the tune was
// neither cut nor restarted.
TEST_F(MusicTest, ASceneThatBringsAnotherMusicObjectLeavesTheFirstOnePlayingOn) {
    engine->Scenes().LoadScene("Level");
    SoundController* music = SoundController::Instance();
    ASSERT_EQ(1u, Controllers());
    engine.Seconds(0.5);
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_EQ(0, engine.Logs().Count("", LogLevel::Warning)) << engine.Logs().Dump();
    EXPECT_EQ(0, engine.Logs().Count("", LogLevel::Error)) << engine.Logs().Dump();
    engine->Scenes().LoadScene("Level");  // single mode: every other scene goes, "Level" too
    engine.Frames(2);
    EXPECT_EQ(1u, Controllers());
    EXPECT_EQ(music, SoundController::Instance());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(1u, Records(AudioEvent::Play).size());
    EXPECT_TRUE(Records(AudioEvent::Stop).empty());
}

TEST_F(MusicTest, AFadeThatInterruptsAnotherGoesOnFromTheVolumeReachedForAFullSecond) {
    SoundController* music = MakeMusic();
    engine.Seconds(0.2);
    music->SetVolumeSmoothly(0.05f);
    engine.Seconds(0.5);
    float reached = Volume(music);
    // Halfway through a one-second fade from 1.0 to 0.05 the volume is 1 - 0.5 * 0.95 = 0.525. A
    // frame changes it by about 0.016, so the tolerance allows for nearly two frames.
    EXPECT_NEAR(1.0f - 0.5f * 0.95f, reached, 0.03f);

    size_t mark = AudioSystem::Current()->Record().size();
    music->SetVolumeSmoothly(1.0f);
    // CurrentVolume already gives the new target here, while the source itself is still near
    // 0.525.
    EXPECT_FLOAT_EQ(1.0f, music->CurrentVolume());
    engine.Seconds(0.5);
    // The new fade covers the remaining 0.475 in a full second, so halfway it is near 0.76. A fade
    // that kept the old speed would already have arrived at 1.0.
    EXPECT_NEAR(reached + 0.5f * (1.0f - reached), Volume(music), 0.03f);
    std::vector<float> volumes = MusicVolumes(mark);
    ASSERT_FALSE(volumes.empty());
    EXPECT_GT(volumes.front(), reached - 1e-4f) << "no jump back to full volume";
    EXPECT_LT(volumes.front(), reached + 0.05f);
    // If both fades were still writing, falling and rising values would alternate, and a single
    // step down breaks the sorted order.
    EXPECT_TRUE(std::is_sorted(volumes.begin(), volumes.end())) << "the old fade pulls no more";
    engine.Seconds(0.6);
    EXPECT_FLOAT_EQ(1.0f, Volume(music));
}

TEST_F(MusicTest, SetVolumeIsHeardAtOnceAndEndsAFadeInProgress) {
    SoundController* music = MakeMusic();
    engine.Seconds(0.2);
    music->SetVolumeSmoothly(0.05f);
    engine.Seconds(0.3);
    music->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(0.8f, Volume(music));
    // The interrupted fade had 0.7 s left, so one that was still alive would have pulled the
    // volume down to 0.05 by the end of this wait.
    engine.Seconds(1.0);
    EXPECT_FLOAT_EQ(0.8f, Volume(music));
    EXPECT_FLOAT_EQ(0.8f, music->CurrentVolume());
}

TEST_F(MusicTest, TheActivityControllerLowersTheMusicAndItsWinBringsItBack) {
    SoundController* music = MakeMusic();
    GameObject* controllerObject = GameObject::Create("Controller");
    auto* controller = controllerObject->AddComponent<game::InteractableController>();
    controllerObject->AddComponent<game::VolumeChanger>();
    int winsAnnounced = 0;
    controller->WinAnimationFinished().Subscribe([&] { ++winsAnnounced; });

    engine.Seconds(0.5);
    // Halfway down the volume is about 0.525, while a jump would already read 0.05.
    EXPECT_GT(Volume(music), 0.4f) << "a fade, not a jump";
    engine.Seconds(0.6);
    EXPECT_FLOAT_EQ(0.05f, Volume(music));

    controller->PlayFinishAnimation();
    EXPECT_EQ(1, winsAnnounced) << "the base hook raises the event at once";
    engine.Seconds(0.5);
    EXPECT_NEAR(0.05f + 0.5f * 0.95f, Volume(music), 0.03f);
    engine.Seconds(0.6);
    EXPECT_FLOAT_EQ(1.0f, Volume(music));
}

// Asking for the instance creates a controller when there is none, as the last test shows. A count
// of zero therefore means that neither the start nor the win asked for it in that way.
TEST_F(MusicTest, WithoutAMusicObjectTheVolumeChangerCreatesNone) {
    GameObject* controllerObject = GameObject::Create("Controller");
    auto* controller = controllerObject->AddComponent<game::InteractableController>();
    controllerObject->AddComponent<game::VolumeChanger>();
    int winsAnnounced = 0;
    controller->WinAnimationFinished().Subscribe([&] { ++winsAnnounced; });
    engine.Frames(3);
    controller->PlayFinishAnimation();
    engine.Frames(3);
    EXPECT_EQ(0u, Controllers());
    EXPECT_EQ(1, winsAnnounced);
}

TEST_F(MusicTest, SwitchingTheMusicStopsItOrStartsItFromTheBeginningAndTheButtonRedraws) {
    auto* toggle = GameObject::Create("MusicButton")->AddComponent<CountingToggle>();
    SoundController* music = MakeMusic();
    engine.Seconds(0.2);
    EXPECT_EQ(1, toggle->updates) << "redrawn once the music has started";
    EXPECT_TRUE(toggle->sawPlaying);

    music->SetPlaying(false);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(1u, Records(AudioEvent::Stop).size());
    // Starting again adds a second Play record, so switching off is a real stop and not a pause.
    music->SetPlaying(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(2u, Records(AudioEvent::Play).size());
    // The count rises by one over both switches and this call, so whoever switches the music must
    // request the redraw as well.
    music->UpdateSoundToggleValue();
    EXPECT_EQ(2, toggle->updates);
}

TEST_F(MusicTest, WithoutAnApplicationInstanceLogsAndGivesASilentControllerThatStays) {
    SoundController* music = SoundController::Instance();
    ASSERT_NE(nullptr, music);
    EXPECT_EQ(1, engine.Logs().Count("no music template", LogLevel::Warning));
    EXPECT_EQ(music, SoundController::Instance());
    // Longer than the 0.1 s start delay, so a tune that was going to start would be playing by
    // now.
    engine.Seconds(0.3);
    EXPECT_FALSE(music->IsPlaying());
    music->SetVolumeSmoothly(0.5f);
    engine.Seconds(1.1);
    EXPECT_EQ(1u, Controllers());
}

}  // namespace
