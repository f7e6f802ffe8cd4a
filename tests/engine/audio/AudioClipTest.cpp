#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioTestSupport.h"

using namespace engine;
using audiotest::AudioTest;

namespace {

// Reads the raw bytes, white space included. A file that cannot be opened gives an empty vector,
// which the caller must check for.
std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kSounds = COUNT_ALONG_TEST_DATA_DIR "/audio/Resources/Sounds/";

// The path has no extension: which file it means is up to the loader.
struct ClipCase {
    const char* path;
    double seconds;
    const char* what;
};

// The fixture sounds and their lengths.
const ClipCase kFixtureClips[] = {
    {"Sounds/Beep", 0.25, "WAV, 44100 Hz mono"},
    {"Sounds/Tone", 0.5, "Ogg Vorbis, 22050 Hz stereo"},
    {"Sounds/Both", 0.2, "the .ogg (0.2 s) wins over the .wav (0.1 s)"},
};

}  // namespace

TEST_F(AudioTest, ClipsDecodeWavAndOggHeadlessWithTheirLengths) {
    for (const auto& c : kFixtureClips) {
        SCOPED_TRACE(c.what);
        auto clip = AudioClip::Load(c.path);
        ASSERT_NE(nullptr, clip);
        EXPECT_EQ(c.path, clip->Name());
        EXPECT_NEAR(c.seconds, clip->Length(), 0.002);
        // Decoded into the mixer's format, whatever the file had.
        EXPECT_EQ(44100, clip->Frequency());
        EXPECT_EQ(2, clip->Channels());
        EXPECT_NEAR(c.seconds * 44100, static_cast<double>(clip->Samples()), 0.002 * 44100);
    }
    EXPECT_FALSE(Audio().HasDevice());
    EXPECT_EQ(0, engine.Logs().Count("", LogLevel::Warning)) << engine.Logs().Dump();
}

TEST_F(AudioTest, TheSamePathGivesTheSameClipUntilUnloaded) {
    auto first = AudioClip::Load("Sounds/Beep");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, AudioClip::Load("Sounds/Beep"));
    EXPECT_NE(first, AudioClip::Load("Sounds/Tone"));

    Audio().UnloadClip("Sounds/Beep");
    auto reloaded = AudioClip::Load("Sounds/Beep");
    ASSERT_NE(nullptr, reloaded);
    // The old clip is still held, so the new one cannot reuse its address and a different pointer
    // means a fresh clip.
    EXPECT_NE(first, reloaded);
    EXPECT_NEAR(0.25, first->Length(), 0.002) << "a holder keeps its unloaded clip";

    // Only clips nobody else holds are dropped.
    std::weak_ptr<AudioClip> tone = AudioClip::Load("Sounds/Tone");
    // The shared pointer that Load returned is gone by now, so the cache alone keeps the clip
    // alive.
    ASSERT_FALSE(tone.expired()) << "the cache holds it";
    Audio().UnloadUnusedClips();
    EXPECT_TRUE(tone.expired());
    // This one survives the clearing because the test still holds it.
    EXPECT_EQ(reloaded, AudioClip::Load("Sounds/Beep"));
}

TEST_F(AudioTest, MissingOrBrokenClipsWarnOnceAndGiveNull) {
    // However often they are asked for: a sound looked up at every press or every count.
    for (int load = 0; load < 5; ++load) EXPECT_EQ(nullptr, AudioClip::Load("Sounds/Missing"));
    // The empty text counts all warnings, so five failed loads gave one in total.
    EXPECT_EQ(1, engine.Logs().Count("", LogLevel::Warning)) << engine.Logs().Dump();
    EXPECT_EQ(1, engine.Logs().Count("Sounds/Missing", LogLevel::Warning));
    engine.Logs().Clear();

    for (int load = 0; load < 5; ++load) EXPECT_EQ(nullptr, AudioClip::Load("Sounds/Corrupt"));
    EXPECT_EQ(1, engine.Logs().Count("", LogLevel::Warning)) << engine.Logs().Dump();
    EXPECT_EQ(1, engine.Logs().Count("Corrupt.ogg", LogLevel::Warning));
    engine.Logs().Clear();

    // Unloading forgets the failure too, so a repaired file can be tried again.
    Audio().UnloadClip("Sounds/Corrupt");
    EXPECT_EQ(nullptr, AudioClip::Load("Sounds/Corrupt"));
    EXPECT_EQ(1, engine.Logs().Count("Corrupt.ogg", LogLevel::Warning));
    engine.Logs().Clear();

    EXPECT_EQ(nullptr, AudioClip::Load(""));
    EXPECT_EQ(1, engine.Logs().Count("", LogLevel::Warning));
}

// A streamed clip is left in its file; it is measured as a decoded one is, and is a clip of
// its own beside the decoded one of the same path.
TEST_F(AudioTest, StreamedClipsKeepTheirFileAndHaveTheLengthsOfDecodedOnes) {
    for (const auto& c : kFixtureClips) {
        SCOPED_TRACE(c.what);
        auto streamed = AudioClip::Stream(c.path);
        auto decoded = AudioClip::Load(c.path);
        ASSERT_NE(nullptr, streamed);
        ASSERT_NE(nullptr, decoded);
        EXPECT_TRUE(streamed->IsStreamed());
        EXPECT_FALSE(decoded->IsStreamed());
        EXPECT_EQ(nullptr, streamed->Chunk());
        EXPECT_EQ(c.path, streamed->Name());
        EXPECT_NEAR(decoded->Length(), streamed->Length(), 0.002);
        EXPECT_EQ(decoded->Frequency(), streamed->Frequency());
        EXPECT_EQ(decoded->Channels(), streamed->Channels());
        EXPECT_EQ(std::filesystem::path(streamed->File()).filename().string(),
                  std::filesystem::path(c.path).filename().string() +
                      (std::string(c.path) == "Sounds/Beep" ? ".wav" : ".ogg"));
        EXPECT_EQ(streamed, AudioClip::Stream(c.path)) << "cached";
        EXPECT_NE(streamed, decoded);
    }
    std::weak_ptr<AudioClip> tone = AudioClip::Stream("Sounds/Tone");
    Audio().UnloadUnusedClips();
    EXPECT_TRUE(tone.expired());

    for (int load = 0; load < 3; ++load) {
        EXPECT_EQ(nullptr, AudioClip::Stream("Sounds/Missing"));
        EXPECT_EQ(nullptr, AudioClip::Stream("Sounds/Corrupt"));
    }
    EXPECT_EQ(1, engine.Logs().Count("Sounds/Missing", LogLevel::Warning)) << engine.Logs().Dump();
    EXPECT_EQ(1, engine.Logs().Count("Corrupt.ogg", LogLevel::Warning)) << engine.Logs().Dump();
}

// Decoded on a thread of its own, a clip is the one Load gives, with the same sound; a file
// that cannot be decoded gives a silent clip and one warning, a missing one nullptr.
TEST_F(AudioTest, ClipsDecodedInTheBackgroundAreLoadsClipsWithTheirSound) {
    for (const auto& c : kFixtureClips) {
        SCOPED_TRACE(c.what);
        auto early = AudioClip::LoadInBackground(c.path);
        ASSERT_NE(nullptr, early);
        EXPECT_EQ(c.path, early->Name());
        EXPECT_EQ(early, AudioClip::Load(c.path)) << "one cache for both";
        EXPECT_NEAR(c.seconds, early->Length(), 0.002);
        EXPECT_EQ(44100, early->Frequency());
        EXPECT_NE(nullptr, early->Chunk());
        EXPECT_FALSE(early->IsStreamed());
    }
    auto tone = AudioClip::LoadInBackground("Sounds/Tone");
    Audio().UnloadClip("Sounds/Tone");
    auto decoded = AudioClip::Load("Sounds/Tone");
    ASSERT_NE(tone, decoded);
    EXPECT_EQ(decoded->Samples(), tone->Samples());
    EXPECT_EQ(0, std::memcmp(decoded->Chunk()->abuf, tone->Chunk()->abuf, decoded->Chunk()->alen))
        << "the same samples as a clip decoded at once";
    EXPECT_EQ(0, engine.Logs().Count("", LogLevel::Warning)) << engine.Logs().Dump();

    auto* source = MakeSource("Counter", "Sounds/Beep");
    source->clip = AudioClip::LoadInBackground("Sounds/Corrupt");
    ASSERT_NE(nullptr, source->clip);
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "silent, of no length";
    EXPECT_EQ(0.0f, source->clip->Length());
    EXPECT_EQ(1, engine.Logs().Count("Sounds/Corrupt", LogLevel::Warning)) << engine.Logs().Dump();
    EXPECT_EQ(nullptr, AudioClip::LoadInBackground("Sounds/Missing"));
    EXPECT_EQ(1, engine.Logs().Count("Sounds/Missing", LogLevel::Warning));
}

TEST_F(AudioTest, ClipsDecodeFromBytesInMemory) {
    std::vector<char> ogg = ReadFile(kSounds + "Tone.ogg");
    ASSERT_FALSE(ogg.empty());
    auto clip = AudioClip::FromBytes("Bundle/Tone", ogg.data(), ogg.size());
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ("Bundle/Tone", clip->Name());
    EXPECT_NEAR(0.5, clip->Length(), 0.002);
    EXPECT_NE(clip, AudioClip::FromBytes("Bundle/Tone", ogg.data(), ogg.size()))
        << "bytes are not cached";

    // Starts like a WAV file, so a look at the first four letters is not enough to refuse it.
    const char garbage[] = "RIFF but not really a wave file";
    EXPECT_EQ(nullptr, AudioClip::FromBytes("Bundle/Garbage", garbage, sizeof garbage));
    EXPECT_EQ(nullptr, AudioClip::FromBytes("Bundle/Empty", nullptr, 0));
    EXPECT_EQ(1, engine.Logs().Count("Bundle/Garbage", LogLevel::Warning));
    EXPECT_EQ(1, engine.Logs().Count("Bundle/Empty", LogLevel::Warning));
}

TEST(AudioClipWithoutEngine, LoadWarnsAndGivesNull) {
    testkit::LogCapture logs;
    // No engine is made here, so there is no audio system to ask; the log is captured directly.
    EXPECT_EQ(nullptr, AudioClip::Load("Sounds/Beep"));
    EXPECT_EQ(1, logs.Count("Sounds/Beep", LogLevel::Warning));
}

// The game's own sounds, once they exist: each one must decode to a real length.
TEST(AudioGameSounds, EverySoundOfTheGameDecodes) {
    namespace fs = std::filesystem;
    fs::path sounds = fs::path(COUNT_ALONG_ASSETS_DIR) / "Resources" / "Sounds";
    std::vector<std::string> paths;
    if (fs::exists(sounds)) {
        for (const auto& entry : fs::recursive_directory_iterator(sounds)) {
            auto extension = entry.path().extension();
            if (extension != ".ogg" && extension != ".wav") continue;
            // Turns a file into the path Load takes: Resources/Sounds/a/b.ogg becomes Sounds/a/b,
            // with forward slashes whatever the platform.
            auto relative = fs::relative(entry.path(), sounds.parent_path());
            paths.push_back(relative.replace_extension().generic_string());
        }
    }
    // GTEST_SKIP returns from the test, so no engine is started for an empty list.
    if (paths.empty()) GTEST_SKIP() << "no game sounds yet under " << sounds;
    testkit::TestEngine engine;
    for (const auto& path : paths) {
        auto clip = AudioClip::Load(path);
        ASSERT_NE(nullptr, clip) << path << "\n" << engine.Logs().Dump();
        EXPECT_GT(clip->Length(), 0.0f) << path;
        EXPECT_EQ(path, clip->Name());
        // Drops each sound from the cache once checked, so the decoded sounds do not pile up.
        engine->GetSystem<AudioSystem>()->UnloadClip(path);
    }
}

// A clip held past its engine (a static cache, a lambda capture) must still be
// safe to release after the mixer has closed.
TEST(AudioClipLifetime, AClipMayOutliveItsEngine) {
    std::shared_ptr<AudioClip> kept;
    std::shared_ptr<AudioClip> decoding;
    {
        testkit::TestEngine engine({}, audiotest::FixtureConfig());
        engine.MakeScene();
        // Still decoding, maybe, as the engine closes its mixer.
        decoding = AudioClip::LoadInBackground("Sounds/Both");
        kept = AudioClip::Load("Sounds/Tone");
        ASSERT_NE(nullptr, kept);
        auto* source = GameObject::Create("Holder")->AddComponent<AudioSource>();
        source->clip = kept;
        source->loop = true;
        source->Play();
        engine.Frames(2);
    }
    EXPECT_NEAR(0.5, kept->Length(), 0.002);
    EXPECT_NEAR(0.2, decoding->Length(), 0.002);
    kept.reset();
    decoding.reset();
}
