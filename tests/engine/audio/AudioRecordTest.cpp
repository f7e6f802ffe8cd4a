#include <set>
#include <string>

#include "engine/audio/AudioTestSupport.h"

using namespace engine;
using audiotest::AudioTest;
using audiotest::Describe;

namespace {

TEST_F(AudioTest, ALongRunKeepsTheRecentEventsAndTheNameOfEveryClipPlayed) {
    MakeSource("Early", "Sounds/Beep")->Play();
    AudioSource* music = MakeSource("Music", "Sounds/Tone", true);
    music->Play();
    // Far more volume changes than the record keeps, as a long run of fades makes them.
    const int changes = 10 * static_cast<int>(AudioSystem::kRecordKept);
    auto volumeOf = [](int change) { return change % 2 == 1 ? 0.25f : 0.75f; };
    for (int change = 1; change <= changes; ++change) music->SetVolume(volumeOf(change));
    music->Stop();

    const auto& record = Record();
    EXPECT_GE(record.size(), AudioSystem::kRecordKept);
    EXPECT_LE(record.size(), 2 * AudioSystem::kRecordKept);
    // The newest events are there in order: the last changes, then the stop.
    ASSERT_FALSE(record.empty());
    EXPECT_EQ("Stop Sounds/Tone Music", Describe(record).back());
    size_t stop = record.size() - 1;
    for (size_t back = 1; back < AudioSystem::kRecordKept && back <= stop; ++back) {
        const AudioRecord& entry = record[stop - back];
        ASSERT_EQ(AudioEvent::Volume, entry.event) << back;
        ASSERT_FLOAT_EQ(volumeOf(changes + 1 - static_cast<int>(back)), entry.volume) << back;
    }
    // What played long ago, and has dropped out of the record, is still known to have played.
    EXPECT_NE("Sounds/Beep", record.front().clip);
    EXPECT_EQ((std::set<std::string>{"Sounds/Beep", "Sounds/Tone"}), Audio().PlayedClips());

    Audio().ClearRecord();
    EXPECT_TRUE(Record().empty());
    EXPECT_TRUE(Audio().PlayedClips().empty());
}

}  // namespace
