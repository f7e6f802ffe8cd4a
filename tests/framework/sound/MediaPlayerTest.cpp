/*
 * Checks the media player: loading sounds by name, stopping others, lines of sounds, delayed
 * starts, muting and clearing. Each test drives a player whose sources sit on one root object in a
 * test engine, then moves the engine's time forward by hand. What was heard is read back from the
 * audio system's record of play events, which also carries the times that the delay tests compare.
 * Clips of a known length are built in memory where the timing depends on them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/sound/MediaPlayerBase.h"
#include "testkit/TestEngine.h"

using namespace engine;
using framework::MediaPlayerBase;
using namespace std::chrono_literals;

namespace {

// A silent mono 16-bit WAV file of the given length, so a test knows a clip's length exactly.
std::vector<uint8_t> SilentWav(double seconds) {
    const uint32_t rate = 22050;
    // Whole samples are counted first and then doubled for two bytes each, so the data cannot end
    // in half a sample. One second gives 22050 samples and 44100 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::vector<uint8_t> bytes;
    // Chunk names are exactly four characters, and the string's closing zero must not get into the
    // file.
    auto text = [&](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    auto u32 = [&](uint32_t v) {
        // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
        // order is.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of them
    // count along with the data.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    // Length of the format block that follows: the six fields up to the bits per sample take 16
    // bytes.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second: one channel of two-byte samples, so 44100 at this rate.
    u32(rate * 2);
    // Bytes per sample frame, then bits per sample. Both must agree with the two bytes used for
    // the data size above.
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    // Zero is silence for signed 16-bit samples.
    bytes.resize(bytes.size() + dataBytes, 0);
    return bytes;
}

class MediaPlayerTest : public ::testing::Test {
protected:
    MediaPlayerTest() {
        // The scene is made before the root object, so that the root has a scene to be created in.
        engine.MakeScene();
        root = GameObject::Create("Application");
        player = std::make_unique<MediaPlayerBase>(root, "Sounds/");
    }
    // The record keeps other events too, so it is filtered here. It is copied, which means each
    // call shows the plays up to that moment.
    std::vector<AudioRecord> Plays() const {
        std::vector<AudioRecord> plays;
        for (const AudioRecord& record : AudioSystem::Current()->Record()) {
            if (record.event == AudioEvent::Play) plays.push_back(record);
        }
        return plays;
    }
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> clips;
        for (const AudioRecord& record : Plays()) clips.push_back(record.clip);
        return clips;
    }
    size_t Sources() const { return root->GetComponents<AudioSource>().size(); }
    std::shared_ptr<AudioClip> Silence(const std::string& name, double seconds) {
        std::vector<uint8_t> wav = SilentWav(seconds);
        auto clip = AudioClip::FromBytes(name, wav.data(), wav.size());
        // An ASSERT cannot be used in a function that returns a value, so a failed decode is
        // reported here and null is still returned.
        EXPECT_NE(nullptr, clip);
        return clip;
    }

    // The engine is declared first, so it is destroyed last and outlives the player.
    testkit::TestEngine engine;
    GameObject* root = nullptr;
    std::unique_ptr<MediaPlayerBase> player;
};

TEST_F(MediaPlayerTest, ANamedSoundComesFromTheSoundsFolderAndIsLoadedOnce) {
    player->PlaySound("Effects/tap");
    player->PlaySound("Effects/tap");
    EXPECT_EQ((std::vector<std::string>{"Sounds/Effects/tap", "Sounds/Effects/tap"}),
              PlayedClips());
    EXPECT_EQ(1u, Sources()) << "one source per name, on the root";
    ASSERT_EQ(1u, player->NameSoundMap.count("Effects/tap"));
    AudioSource* source = player->NameSoundMap["Effects/tap"].Get();
    EXPECT_FALSE(source->loop);
    EXPECT_FLOAT_EQ(1.0f, source->Volume());
    EXPECT_NEAR(source->clip->Length(), player->GetSoundDuration("Effects/tap").count(), 1e-6);
}

TEST_F(MediaPlayerTest, PlayingStopsTheOtherSoundsUnlessAskedNotTo) {
    // The second argument says whether the other sounds are stopped, the third whether this one
    // loops. Looping keeps the sound going, so it can stop only because something stopped it.
    player->PlaySound("Effects/tap", false, true);
    AudioSource* tap = player->NameSoundMap["Effects/tap"].Get();
    EXPECT_TRUE(tap->loop);
    player->PlaySound("Effects/pop", false);
    EXPECT_TRUE(tap->IsPlaying());
    player->PlaySound("Effects/splash");
    EXPECT_FALSE(tap->IsPlaying());
    EXPECT_TRUE(player->NameSoundMap["Effects/splash"]->IsPlaying());
}

TEST_F(MediaPlayerTest, AMissingSoundIsLoggedOnceAndStaysSilent) {
    player->PlaySound("Effects/nothing");
    EXPECT_TRUE(PlayedClips().empty());
    EXPECT_EQ(1, engine.Logs().Count("Sounds/Effects/nothing", LogLevel::Warning));
    ASSERT_EQ(1u, player->NameSoundMap.count("Effects/nothing"));
    // The name keeps its entry and source although nothing was loaded, and its duration reads as
    // zero.
    EXPECT_EQ(nullptr, player->NameSoundMap["Effects/nothing"]->clip);
    EXPECT_EQ(0.0, player->GetSoundDuration("Effects/nothing").count());

    player->PlaySound("Effects/nothing");
    // A frame is run so that a source replaced by the second call is gone before the sources are
    // counted.
    engine.Frames(1);
    // The empty text matches every warning, so this counts all of them and not just those naming
    // the file.
    EXPECT_EQ(1, engine.Logs().Count("", LogLevel::Warning))
        << "reported once, however often it is played\n"
        << engine.Logs().Dump();
    EXPECT_TRUE(PlayedClips().empty());
    EXPECT_EQ(1u, Sources()) << "a replaced source does not stay behind";
}

TEST_F(MediaPlayerTest, ASoundsLinePlaysEachAfterTheOneBeforeAndAPause) {
    player->LoadSound(Silence("first", 1.2));
    player->LoadSound(Silence("second", 0.8));
    double start = Time::TimeSinceStart();
    player->PlaySoundsLine({"first", "second"});
    // Long enough for the second start at 1.7 s, which is the first clip's 1.2 s plus a default
    // pause of 0.5 s.
    engine.Seconds(2.0);
    std::vector<AudioRecord> plays = Plays();
    ASSERT_EQ(2u, plays.size());
    EXPECT_EQ("first", plays[0].clip);
    EXPECT_NEAR(0.0, plays[0].time - start, 1e-9);
    EXPECT_EQ("second", plays[1].clip);
    // Delayed starts are seen once a frame, so up to one frame late.
    EXPECT_GE(plays[1].time - start, 1.7 - 1e-6);
    EXPECT_LE(plays[1].time - start, 1.7 + 1.0 / 60 + 1e-6);
}

TEST_F(MediaPlayerTest, StoppingALineStopsItsSoundsAndCancelsTheOnesToCome) {
    player->LoadSound(Silence("first", 1.0));
    player->LoadSound(Silence("second", 1.0));
    // With both delays at zero, the second clip would be due at 1.0 s. The line is stopped at 0.5
    // s, while the first clip still plays.
    auto line = player->PlaySoundsLine(0.0f, 0ms, {"first", "second"});
    engine.Seconds(0.5);
    player->StopSoundsLine(line);
    // Runs on to 2.0 s, well past the time when the second clip would have started.
    engine.Seconds(1.5);
    EXPECT_EQ((std::vector<std::string>{"first"}), PlayedClips());
    EXPECT_FALSE(player->NameSoundMap["first"]->IsPlaying());
}

TEST_F(MediaPlayerTest, ADeferredSoundStartsAfterItsDelayAndStopsTheOthers) {
    player->PlaySound("Effects/tap", false, true);
    double start = Time::TimeSinceStart();
    player->DeferredSoundPlay("Effects/pop", 250ms);
    // The others fall silent as soon as the delayed sound is asked for, not when it starts.
    EXPECT_FALSE(player->NameSoundMap["Effects/tap"]->IsPlaying());
    engine.Seconds(0.2);
    // At 0.2 s only the first sound has been played; at 0.3 s the delay of 0.25 s has passed.
    EXPECT_EQ(1u, Plays().size());
    engine.Seconds(0.1);
    ASSERT_EQ(2u, Plays().size());
    EXPECT_NEAR(0.25, Plays()[1].time - start, 1.0 / 60 + 1e-6);
}

TEST_F(MediaPlayerTest, WhileMutedNothingStartsAndMutingStopsWhatPlays) {
    player->PlaySound("Effects/tap", true, true);
    player->SetIsMuted(true);
    EXPECT_FALSE(player->NameSoundMap["Effects/tap"]->IsPlaying());
    player->PlaySound("Effects/pop");
    player->DeferredSoundPlay("Effects/splash", 0.1f);
    // The delayed sound falls due while the player is muted, and the record must still show the
    // first sound alone.
    engine.Seconds(0.5);
    EXPECT_EQ((std::vector<std::string>{"Sounds/Effects/tap"}), PlayedClips());
    player->SetIsMuted(false);
    player->PlaySound("Effects/pop");
    // Two plays in all: neither of the sounds asked for during the mute is made up for afterwards.
    EXPECT_EQ(2u, Plays().size());
}

TEST_F(MediaPlayerTest, ClearRemovesEverySourceFromTheRoot) {
    player->PlaySound("Effects/tap");
    player->PlaySound("Effects/pop");
    ASSERT_EQ(2u, Sources());
    player->Clear();
    // The sources are counted after a frame, as a removed component may stay until the frame ends.
    engine.Frames(1);
    EXPECT_EQ(0u, Sources());
    EXPECT_TRUE(player->NameSoundMap.empty());
    player->PlaySound("Effects/tap");
    // The record outlives the clear, so the two earlier plays are counted with the new one.
    EXPECT_EQ(3u, Plays().size()) << "the player goes on working after a clear";
}

}  // namespace
