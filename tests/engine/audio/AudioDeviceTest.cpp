// Window mode, where the engine opens a sound device. There is no sound card
// here, so SDL's dummy driver stands in for one: it is a real SDL_mixer device
// that consumes the mix in real time, which is enough to see channels fill,
// grow and go quiet. The same tests show the fallback when no driver opens.
#include <SDL_mixer.h>

#include <cstdlib>
#include <optional>

#include "engine/audio/AudioTestSupport.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

using namespace engine;

namespace {

// Sets an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A window-mode engine (dummy video) on the fixture sounds, with the given audio driver.
class WindowAudio {
public:
    explicit WindowAudio(const char* audioDriver)
        : video_("SDL_VIDEODRIVER", "dummy"), audio_("SDL_AUDIODRIVER", audioDriver) {
        EngineConfig config = audiotest::FixtureConfig();
        config.headless = false;
        config.dataDir = data_.Path();
        config.systemLanguage = "English";
        config.width = 320;
        config.height = 240;
        SceneRegistry registry;
        registry.Register("Test", [](Scene&) {});
        engine_ = std::make_unique<Engine>(std::move(config), std::move(registry));
        engine_->Scenes().SetActiveScene(
            engine_->Scenes().LoadScene("Test", LoadSceneMode::Additive));
    }
    ~WindowAudio() { engine_.reset(); }

    Engine& Get() { return *engine_; }
    AudioSystem& Audio() { return *engine_->GetSystem<AudioSystem>(); }
    testkit::LogCapture& Logs() { return logs_; }
    // Frames in real time until the condition holds or `seconds` of real time pass.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        double end = Time::RealtimeSinceStartup() + seconds;
        while (!condition()) {
            if (Time::RealtimeSinceStartup() > end) return false;
            engine_->Frame();
        }
        return true;
    }

private:
    ScopedEnv video_;
    ScopedEnv audio_;
    testkit::LogCapture logs_;
    testkit::TempDir data_;
    std::unique_ptr<Engine> engine_;
};

AudioSource* MakeSource(const std::string& name, const std::shared_ptr<AudioClip>& clip,
                        bool loop) {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = loop;
    return source;
}

}  // namespace

TEST(AudioDevice, ChannelsGrowWhenAllAreBusyAndSoundsEndInRealTime) {
    WindowAudio window("dummy");
    ASSERT_FALSE(window.Get().Config().headless) << window.Logs().Dump();
    ASSERT_TRUE(window.Audio().HasDevice()) << window.Logs().Dump();
    EXPECT_EQ(32, window.Audio().ChannelCount());

    auto beep = AudioClip::Load("Sounds/Beep");
    auto tone = AudioClip::Load("Sounds/Tone");
    ASSERT_NE(nullptr, beep);
    ASSERT_NE(nullptr, tone);
    EXPECT_NEAR(0.25, beep->Length(), 0.002);

    std::vector<AudioSource*> loops;
    for (int i = 0; i < 40; ++i)
        loops.push_back(MakeSource("Loop" + std::to_string(i), tone, true));
    auto* once = MakeSource("Once", beep, false);
    for (auto* source : loops) source->Play();
    once->Play();
    EXPECT_GE(window.Audio().ChannelCount(), 41);
    for (auto* source : loops) EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(once->IsPlaying());

    // Stopping one channel leaves every other one sounding.
    loops[3]->Stop();
    EXPECT_FALSE(loops[3]->IsPlaying());
    EXPECT_TRUE(loops[4]->IsPlaying());

    ASSERT_TRUE(window.RunUntil([&] { return !once->IsPlaying(); }, 5.0))
        << "a 0.25 s sound should end in real time";
    for (size_t i = 0; i < loops.size(); ++i) EXPECT_EQ(i != 3, loops[i]->IsPlaying()) << i;

    // A channel that went quiet is handed out again without confusing its old owner.
    auto* next = MakeSource("Next", beep, false);
    next->Play();
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_FALSE(once->IsPlaying());

    GameObject::Destroy(loops[0]->GetGameObject());
    window.Get().Frame();
    EXPECT_TRUE(loops[1]->IsPlaying());
    EXPECT_TRUE(window.Audio().Record().empty()) << "a device plays; it keeps no record";
}

// A streamed clip plays on the mixer's music stream, decoded from its file as it goes: it
// loops, ends, pauses, follows its own and the listener's volume, and gives way to the next
// streamed clip, while the channels play on beside it.
TEST(AudioDevice, AStreamedClipPlaysOnTheMusicStream) {
    WindowAudio window("dummy");
    ASSERT_TRUE(window.Audio().HasDevice()) << window.Logs().Dump();
    auto tune = AudioClip::Stream("Sounds/Tone");
    ASSERT_NE(nullptr, tune);
    ASSERT_NEAR(0.5, tune->Length(), 0.002);
    auto* music = MakeSource("Music", tune, true);
    auto* beeps = MakeSource("Beeps", AudioClip::Load("Sounds/Tone"), true);
    music->Play();
    beeps->Play();
    ASSERT_NE(0u, window.Audio().StreamingVoice());
    EXPECT_EQ(1, Mix_PlayingMusic());
    EXPECT_EQ(1, Mix_Playing(-1)) << "one channel, beside the stream";

    // Past three lengths of the tune in real time it still plays.
    EXPECT_FALSE(window.RunUntil([&] { return !music->IsPlaying(); }, 1.5));
    EXPECT_TRUE(beeps->IsPlaying());

    music->SetVolume(0.5f);
    EXPECT_EQ(64, Mix_VolumeMusic(-1));
    window.Audio().SetListenerVolume(0.5f);
    EXPECT_EQ(32, Mix_VolumeMusic(-1));
    window.Audio().SetListenerVolume(1.0f);
    music->SetMute(true);
    EXPECT_EQ(0, Mix_VolumeMusic(-1));
    music->SetMute(false);

    music->Pause();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(1, Mix_PausedMusic());
    music->UnPause();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(0, Mix_PausedMusic());

    // The next streamed clip takes the stream over; played once, it ends in real time.
    auto* jingle = MakeSource("Jingle", AudioClip::Stream("Sounds/Beep"), false);
    jingle->Play();
    EXPECT_TRUE(jingle->IsPlaying());
    EXPECT_FALSE(music->IsPlaying());
    ASSERT_TRUE(window.RunUntil([&] { return !jingle->IsPlaying(); }, 5.0))
        << "a 0.25 s tune should end in real time";
    window.Get().Frame();
    EXPECT_EQ(0u, window.Audio().StreamingVoice());
    EXPECT_EQ(0, Mix_PlayingMusic());
    EXPECT_TRUE(beeps->IsPlaying());

    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    music->Stop();
    EXPECT_EQ(0, Mix_PlayingMusic());
    EXPECT_EQ(0u, window.Audio().StreamingVoice());
}

// The device opens on a thread of its own while the game starts: what is asked of the sound
// meanwhile waits for it or is taken over once it is open.
TEST(AudioDevice, WhatIsAskedWhileTheDeviceOpensHoldsOnceItIsOpen) {
    WindowAudio window("dummy");
    window.Audio().SetListenerVolume(0.5f);
    auto* source = MakeSource("Early", AudioClip::Load("Sounds/Tone"), true);
    source->Play();
    ASSERT_TRUE(window.Audio().HasDevice()) << window.Logs().Dump();
    EXPECT_EQ(64, Mix_MasterVolume(-1)) << "the listener's volume reaches the device";
    EXPECT_EQ(1, Mix_Playing(-1)) << "the sound started while opening plays on the device";
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioDevice, WithoutAnyDriverTheGameRunsSilentlyOnTheRecordingBackend) {
    WindowAudio window("no-such-driver");
    ASSERT_FALSE(window.Get().Config().headless) << window.Logs().Dump();
    EXPECT_FALSE(window.Audio().HasDevice());
    EXPECT_EQ(1, window.Logs().Count("No sound device", LogLevel::Warning)) << window.Logs().Dump();

    auto beep = AudioClip::Load("Sounds/Beep");
    ASSERT_NE(nullptr, beep) << "sounds still decode, for their lengths";
    EXPECT_NEAR(0.25, beep->Length(), 0.002);
    auto* source = MakeSource("Counter", beep, false);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ((std::vector<std::string>{"Play Sounds/Beep Counter"}),
              audiotest::Describe(window.Audio().Record()));
    EXPECT_EQ(1, window.Logs().Count("No sound device")) << "logged once only";
}
