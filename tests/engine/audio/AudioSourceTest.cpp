/*
 * Drives audio sources on a headless engine and checks them against the record that the audio
 * system keeps of plays, stops and volume changes. A typical test makes a source, runs frames to
 * move the clock, calls the source, then compares the record's text, times or volumes with what
 * was expected. A sound that reaches its own end adds no record, so natural ends are seen through
 * IsPlaying instead. The record is shared by the whole test, so loops over cases clear it first.
 * Lengths in the numbers below are 0.25 s for Sounds/Beep and 0.5 s for Sounds/Tone.
 */
#include <functional>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioTestSupport.h"

using namespace engine;
using audiotest::AudioTest;
using audiotest::Describe;
using audiotest::kFrame;

TEST_F(AudioTest, RecordHoldsEveryPlayAndStopWithClipSourceAndTime) {
    auto* counter = MakeSource("Counter", "Sounds/Tone");
    engine.Frames(3);
    // Read with no frame between this and the call, so the recorded time can be compared for exact
    // equality.
    double playedAt = Time::TimeSinceStart();
    counter->Play();
    engine.Frames(5);
    double stoppedAt = Time::TimeSinceStart();
    counter->Stop();
    counter->Stop();  // nothing left to stop: no second record
    engine.Frames(2);

    // Asserted rather than expected, because the lines below index the first two records.
    ASSERT_EQ((std::vector<std::string>{"Play Sounds/Tone Counter", "Stop Sounds/Tone Counter"}),
              Describe(Record()));
    // Shows that the clock had moved before the play; at time zero a record that never stored its
    // time could pass unnoticed.
    EXPECT_GT(playedAt, 0.0);
    EXPECT_DOUBLE_EQ(playedAt, Record()[0].time);
    EXPECT_DOUBLE_EQ(stoppedAt, Record()[1].time);
    EXPECT_FLOAT_EQ(1.0f, Record()[0].volume);
    EXPECT_FALSE(counter->IsPlaying());
    EXPECT_FALSE(Audio().HasDevice());
}

TEST_F(AudioTest, PlayDelayedStartsWithinAFrameOfTheDelay) {
    // The delays run from half a frame, which no frame boundary can meet exactly, to 1.25 s, which
    // is 75 frames.
    for (double delay : {kFrame / 2, 0.1, 0.5, 1.25}) {
        SCOPED_TRACE(delay);
        // The wait below ends as soon as the record holds anything, so a record left from the
        // previous delay would end it at once.
        Audio().ClearRecord();
        auto* source = MakeSource("Later", "Sounds/Beep");
        engine.Frames(1);
        double askedAt = Time::TimeSinceStart();
        source->PlayDelayed(delay);
        EXPECT_TRUE(source->IsPlaying()) << "a pending start counts as playing";
        ASSERT_TRUE(engine.RunUntil([&] { return !Record().empty(); }, 3.0));
        double startedAt = Record()[0].time;
        // The start may come late by up to one frame but not early. Asked at time t with a delay
        // of 0.1, it must fall between t + 0.1 and t + 0.1167; the 1e-9 absorbs rounding in the
        // sums.
        EXPECT_GE(startedAt + 1e-9, askedAt + delay);
        EXPECT_LE(startedAt, askedAt + delay + kFrame + 1e-9);
        // The clip then lasts its own length from the real start.
        ASSERT_TRUE(engine.RunUntil([&] { return !source->IsPlaying(); }, 3.0));
        EXPECT_NEAR(startedAt + 0.25, Time::TimeSinceStart(), kFrame + 1e-9);
        // Destroy takes effect at the end of a frame, so one frame is run before the next delay is
        // tried.
        GameObject::Destroy(source->GetGameObject());
        engine.Frames(1);
    }
}

// Interrupts a start that is still waiting and checks what was recorded long after it was due. An
// empty list means that neither a play nor a stop was written, since nothing had sounded yet.
TEST_F(AudioTest, APendingDelayedStartIsCancelled) {
    struct Case {
        const char* what;
        std::function<void(AudioSource*)> interrupt;
        std::vector<std::string> expected;
    };
    // Play is the one case that leaves a record. A single entry there also proves that the delayed
    // start was dropped, as a second start would have added more.
    const std::vector<Case> cases = {
        {"by Stop", [](AudioSource* s) { s->Stop(); }, {}},
        {"by disabling", [](AudioSource* s) { s->SetEnabled(false); }, {}},
        {"by deactivating", [](AudioSource* s) { s->GetGameObject()->SetActive(false); }, {}},
        {"by Play, which plays at once instead",
         [](AudioSource* s) { s->Play(); },
         {"Play Sounds/Beep Later"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Audio().ClearRecord();
        auto* source = MakeSource("Later", "Sounds/Beep");
        engine.Frames(1);
        source->PlayDelayed(0.2);
        // Three frames use 0.05 s of the 0.2 s delay, so the interruption comes while 0.15 s is
        // still to go. The half second that follows runs well past the moment the start was due.
        engine.Frames(3);
        c.interrupt(source);
        engine.Seconds(0.5);
        EXPECT_EQ(c.expected, Describe(Record()));
        GameObject::DestroyImmediate(source->GetGameObject());
    }
}

// Plays the same clip once and looped side by side, so both must follow their own loop flag from
// the same start time.
TEST_F(AudioTest, ASoundEndsAfterItsLengthUnlessItLoops) {
    for (const char* path : {"Sounds/Beep", "Sounds/Tone"}) {
        SCOPED_TRACE(path);
        auto* once = MakeSource("Once", path);
        auto* looped = MakeSource("Looped", path, true);
        double length = once->clip->Length();
        engine.Frames(1);
        double start = Time::TimeSinceStart();
        once->Play();
        looped->Play();

        // Two frames short of the end, for example about 0.217 s into the 0.25 s beep, which
        // catches a sound that ends too early.
        engine.Seconds(length - 2 * kFrame);
        EXPECT_TRUE(once->IsPlaying()) << "still short of its end";
        ASSERT_TRUE(engine.RunUntil([&] { return !once->IsPlaying(); }, 2.0));
        EXPECT_NEAR(start + length, Time::TimeSinceStart(), kFrame + 1e-9);

        // Ten more lengths are 2.5 s for the beep and 5 s for the tone, enough for a loop that
        // stops after a few rounds to show.
        engine.Seconds(10 * length);
        EXPECT_TRUE(looped->IsPlaying());
        looped->Stop();
        EXPECT_FALSE(looped->IsPlaying());
        GameObject::DestroyImmediate(once->GetGameObject());
        GameObject::DestroyImmediate(looped->GetGameObject());
    }
}

// Headless, a streamed clip is recorded, ends and loops as a decoded one does.
TEST_F(AudioTest, AStreamedClipEndsAfterItsLengthUnlessItLoops) {
    // Built by hand because MakeSource loads its clip with AudioClip::Load, while this test needs
    // AudioClip::Stream. Both sources share one clip object, yet one must end and the other go on.
    auto* once = GameObject::Create("Once")->AddComponent<AudioSource>();
    auto* looped = GameObject::Create("Looped")->AddComponent<AudioSource>();
    once->clip = looped->clip = AudioClip::Stream("Sounds/Tone");
    ASSERT_NE(nullptr, once->clip);
    looped->loop = true;
    engine.Frames(1);
    once->Play();
    looped->Play();
    engine.Seconds(0.5 - 2 * kFrame);
    EXPECT_TRUE(once->IsPlaying()) << "still short of its end";
    // Started two frames before the end, four frames reach two frames past it.
    engine.Seconds(4 * kFrame);
    EXPECT_FALSE(once->IsPlaying());
    engine.Seconds(5.0);
    EXPECT_TRUE(looped->IsPlaying());
    looped->Stop();
    // The source that ran out has no Stop entry; the looped one has, because Stop was called on it
    // while it sounded.
    EXPECT_EQ((std::vector<std::string>{"Play Sounds/Tone Once", "Play Sounds/Tone Looped",
                                        "Stop Sounds/Tone Looped"}),
              Describe(Record()));
}

// A second Play is recorded as a stop of the running sound followed by a new play, not as an
// overlapping sound.
TEST_F(AudioTest, PlayOnAPlayingSourceRestartsIt) {
    auto* source = MakeSource("Voice", "Sounds/Beep");
    engine.Frames(1);
    source->Play();
    // The restart comes 0.15 s into a 0.25 s beep. Counted from the first start the sound would
    // end 0.1 s after the restart; it must last the full 0.25 s instead.
    engine.Seconds(0.15);
    double restartedAt = Time::TimeSinceStart();
    source->Play();

    EXPECT_EQ((std::vector<std::string>{"Play Sounds/Beep Voice", "Stop Sounds/Beep Voice",
                                        "Play Sounds/Beep Voice"}),
              Describe(Record()));
    EXPECT_DOUBLE_EQ(restartedAt, Record()[2].time);
    // The end is counted from the restart, not from the first start.
    ASSERT_TRUE(engine.RunUntil([&] { return !source->IsPlaying(); }, 2.0));
    EXPECT_NEAR(restartedAt + 0.25, Time::TimeSinceStart(), kFrame + 1e-9);
}

// Follows one looping sound through volume, mute and one-shot changes and compares the volume
// stored with each record. Values set before Play or while muted add no record of their own.
TEST_F(AudioTest, VolumeChangesWhilePlayingReachTheSoundAtOnce) {
    auto* source = MakeSource("Music", "Sounds/Tone", true);
    source->SetVolume(0.8f);
    engine.Frames(1);
    source->Play();
    engine.Frames(2);
    source->SetVolume(0.3f);
    source->SetMute(true);
    source->SetVolume(0.4f);  // muted: the sound stays silent
    source->SetMute(false);
    source->SetVolume(2.0f);  // clamped
    // The 0.5 is a scale on the source's volume, not a volume of its own. It sounds at 1.0 * 0.5 =
    // 0.5 now, and at 0.6 * 0.5 = 0.3 after the next change.
    source->PlayOneShot(AudioClip::Load("Sounds/Beep"), 0.5f);
    source->SetVolume(0.6f);

    std::vector<std::pair<std::string, float>> got;
    for (const auto& record : Record()) {
        got.emplace_back(audiotest::EventName(record.event) + std::string(" ") + record.clip,
                         record.volume);
    }
    // The 0.8 set before playing shows in the Play entry. Muting writes 0.0, the 0.4 set meanwhile
    // appears on unmuting, and 2.0 is stored as 1.0. The last change writes two entries, one for
    // the clip and one for the one-shot still sounding.
    const std::vector<std::pair<std::string, float>> expected = {
        {"Play Sounds/Tone", 0.8f},   {"Volume Sounds/Tone", 0.3f}, {"Volume Sounds/Tone", 0.0f},
        {"Volume Sounds/Tone", 0.4f}, {"Volume Sounds/Tone", 1.0f}, {"Play Sounds/Beep", 0.5f},
        {"Volume Sounds/Tone", 0.6f}, {"Volume Sounds/Beep", 0.3f},
    };
    // The loop below indexes both lists by the expected size, so a shorter record must end the
    // test here.
    ASSERT_EQ(expected.size(), got.size()) << testing::PrintToString(Describe(Record()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, got[i].first) << i;
        EXPECT_FLOAT_EQ(expected[i].second, got[i].second) << i;
    }
    EXPECT_FLOAT_EQ(0.6f, source->Volume());

    // A silent source only keeps the value for its next play.
    source->Stop();
    Audio().ClearRecord();
    source->SetVolume(0.2f);
    EXPECT_TRUE(Record().empty());
    source->Play();
    ASSERT_EQ(1u, Record().size());
    EXPECT_FLOAT_EQ(0.2f, Record()[0].volume);
}

// Each way of ending a source must write exactly one stop. The flag tells whether that stop comes
// during the call or at the end of the frame run after it.
TEST_F(AudioTest, DisablingOrDestroyingAPlayingSourceStopsIt) {
    struct Case {
        const char* what;
        bool atEndOfFrame;
        std::function<void(AudioSource*)> end;
    };
    const std::vector<Case> cases = {
        {"Destroy of the object", true,
         [](AudioSource* s) { GameObject::Destroy(s->GetGameObject()); }},
        {"Destroy of the component", true, [](AudioSource* s) { GameObject::Destroy(s); }},
        {"DestroyImmediate of the object", false,
         [](AudioSource* s) { GameObject::DestroyImmediate(s->GetGameObject()); }},
        {"disabling the source", false, [](AudioSource* s) { s->SetEnabled(false); }},
        {"deactivating the parent", false,
         [](AudioSource* s) { s->GetTransform()->Parent()->GetGameObject()->SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Audio().ClearRecord();
        // The source sits under a parent so that the last case can silence it by deactivating an
        // object above it.
        auto* parent = GameObject::Create("Parent");
        auto* source =
            GameObject::Create("Voice", parent->GetTransform())->AddComponent<AudioSource>();
        source->clip = AudioClip::Load("Sounds/Tone");
        source->loop = true;
        engine.Frames(1);
        source->Play();
        engine.Frames(2);
        // Immediate endings must carry this time. Deferred ones carry the later time, read after
        // the frame below has run.
        double calledAt = Time::TimeSinceStart();
        c.end(source);
        engine.Frames(1);
        ASSERT_EQ((std::vector<std::string>{"Play Sounds/Tone Voice", "Stop Sounds/Tone Voice"}),
                  Describe(Record()));
        // A deferred destroy happens at the end of the next frame.
        EXPECT_DOUBLE_EQ(c.atEndOfFrame ? Time::TimeSinceStart() : calledAt, Record()[1].time);
        engine.Seconds(1.0);
        EXPECT_EQ(2u, Record().size()) << "nothing plays on";
        // Clears away the parent and whatever the case left under it, so the next case starts
        // without them.
        GameObject::DestroyImmediate(parent);
    }

    // A source whose sound is over has nothing to stop.
    Audio().ClearRecord();
    auto* done = MakeSource("Done", "Sounds/Beep");
    done->Play();
    // Twice the beep's length, so the sound has ended by itself before the object is destroyed,
    // and no Stop may follow the Play.
    engine.Seconds(0.5);
    GameObject::Destroy(done->GetGameObject());
    engine.Frames(1);
    EXPECT_EQ((std::vector<std::string>{"Play Sounds/Beep Done"}), Describe(Record()));
}

// The two refusals have their own warnings: one for a source without a clip, one for a source that
// has a clip but is disabled. Neither may leave a record.
TEST_F(AudioTest, PlayWithoutAClipOrWhileDisabledDoesNothing) {
    auto* empty = GameObject::Create("Empty")->AddComponent<AudioSource>();
    engine.Frames(1);
    empty->Play();
    empty->PlayDelayed(0.1);
    empty->PlayOneShot(nullptr);
    // Runs past the 0.1 s delay, so a delayed start accepted without a clip would have come due.
    engine.Seconds(0.3);
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_EQ(3, engine.Logs().Count("'Empty' has no audio clip", LogLevel::Warning));

    auto* off = MakeSource("Off", "Sounds/Beep");
    off->SetEnabled(false);
    off->Play();
    off->PlayOneShot(off->clip);
    EXPECT_FALSE(off->IsPlaying());
    EXPECT_EQ(2, engine.Logs().Count("'Off' cannot play", LogLevel::Warning));
    EXPECT_TRUE(Record().empty());
}

// Headless there are no mixer channels to run out of; forty sounds must be tracked apart, and
// stopping one in the middle must leave its neighbours playing.
TEST_F(AudioTest, ManySourcesPlayAtOnce) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(MakeSource("Source" + std::to_string(i), "Sounds/Tone", true));
    }
    engine.Frames(1);
    for (auto* source : sources) source->Play();
    engine.Frames(1);
    sources[7]->Stop();
    engine.Frames(1);

    // Forty plays, recorded in the order they were asked for, and one stop at index 40.
    ASSERT_EQ(41u, Record().size());
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ("Play Sounds/Tone Source" + std::to_string(i), Describe(Record())[i]);
        EXPECT_EQ(i != 7, sources[i]->IsPlaying()) << i;
    }
    EXPECT_EQ("Stop Sounds/Tone Source7", Describe(Record())[40]);
}

// Stop on a source ends its clip and its one-shots together: the clip is recorded first, then the
// one-shots in the order they began.
TEST_F(AudioTest, OneShotsPlayOverTheClipAndStopWithIt) {
    auto* source = MakeSource("Jingle", "Sounds/Tone", true);
    auto beep = AudioClip::Load("Sounds/Beep");
    engine.Frames(1);
    source->Play();
    source->PlayOneShot(beep);
    source->PlayOneShot(beep, 0.5f);
    // Three frames are 0.05 s, so both 0.25 s beeps are still sounding when Stop is called and
    // each gets a stop record.
    engine.Frames(3);
    source->Stop();
    EXPECT_EQ((std::vector<std::string>{"Play Sounds/Tone Jingle", "Play Sounds/Beep Jingle",
                                        "Play Sounds/Beep Jingle", "Stop Sounds/Tone Jingle",
                                        "Stop Sounds/Beep Jingle", "Stop Sounds/Beep Jingle"}),
              Describe(Record()));

    // A one-shot alone keeps the source playing for its own length.
    Audio().ClearRecord();
    source->PlayOneShot(beep);
    EXPECT_TRUE(source->IsPlaying());
    engine.Seconds(0.3);
    EXPECT_FALSE(source->IsPlaying());
    // The beep ended 0.05 s ago, so this call finds nothing to stop and adds no record.
    source->Stop();
    EXPECT_EQ((std::vector<std::string>{"Play Sounds/Beep Jingle"}), Describe(Record()));
}

TEST_F(AudioTest, PauseHoldsTheSoundWhereItWas) {
    auto* source = MakeSource("Story", "Sounds/Beep");
    engine.Frames(1);
    source->Play();
    // After 0.1 s of a 0.25 s beep, 0.15 s is left. The second spent paused must not count, so the
    // sound ends 0.15 s after UnPause.
    engine.Seconds(0.1);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    engine.Seconds(1.0);
    double resumedAt = Time::TimeSinceStart();
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_TRUE(engine.RunUntil([&] { return !source->IsPlaying(); }, 2.0));
    EXPECT_NEAR(resumedAt + 0.15, Time::TimeSinceStart(), 2 * kFrame);
    // Pausing and resuming write nothing, so the record still shows one uninterrupted play.
    EXPECT_EQ((std::vector<std::string>{"Play Sounds/Beep Story"}), Describe(Record()));
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenFirstEnabledOnly) {
    auto* object = GameObject::Create("Greeter");
    // Inactive before the component is added, so the clip and the flag can be set before the
    // source is first enabled.
    object->SetActive(false);
    auto* greeter = object->AddComponent<AudioSource>();
    greeter->clip = AudioClip::Load("Sounds/Beep");
    auto* quiet = GameObject::Create("Quiet", object->GetTransform())->AddComponent<AudioSource>();
    quiet->clip = greeter->clip;
    quiet->playOnAwake = false;

    // The first activation plays the greeter and the deactivation stops it. The second activation
    // adds nothing, because playing on awake happens once per source; the quiet child is activated
    // alongside but has opted out.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ((std::vector<std::string>{"Play Sounds/Beep Greeter", "Stop Sounds/Beep Greeter"}),
              Describe(Record()));
}

TEST_F(AudioTest, ListenerVolumeAndTheActiveListener) {
    EXPECT_FLOAT_EQ(1.0f, AudioListener::Volume());
    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(0.25f, AudioListener::Volume());
    // Negative volumes are clamped to zero.
    AudioListener::SetVolume(-3.0f);
    EXPECT_FLOAT_EQ(0.0f, AudioListener::Volume());

    EXPECT_EQ(nullptr, AudioListener::Active());
    auto* listener = GameObject::Create("Camera")->AddComponent<AudioListener>();
    EXPECT_EQ(listener, AudioListener::Active());
    // A disabled listener no longer counts as the active one, even though its object still exists.
    listener->SetEnabled(false);
    EXPECT_EQ(nullptr, AudioListener::Active());
}

// Uses no fixture, because it needs two engines one after the other. The inner block ends the
// first before the second is made, so a volume of 0.1 carried over between them would show.
TEST(AudioListenerVolume, EachEngineStartsAtFullVolume) {
    {
        testkit::TestEngine first;
        AudioListener::SetVolume(0.1f);
    }
    testkit::TestEngine second;
    EXPECT_FLOAT_EQ(1.0f, AudioListener::Volume());
}
