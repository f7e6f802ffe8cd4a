/*
 * Checks the components that play sound effects and the one that lowers their volume, using the
 * audio system's record of play and stop events and not real sound. A test creates an inactive
 * object, adds and sets up its components, then activates it, which is when they wake and check
 * their values. Played and Stops read the record from the start of the test, so their results add
 * up over all the calls made so far. Warnings are read from the engine's captured log.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "library/effects/EffectsVolumeSetter.h"
#include "library/effects/RandomSoundEffect.h"
#include "library/effects/SoundEffect.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::RandomSoundEffect;
using library::SoundEffect;

namespace {

// The record names a clip by the path it was loaded with, so these serve both for loading and for
// comparing.
const std::string kTap = "Sounds/Effects/tap";
const std::string kPop = "Sounds/Effects/pop";
const std::string kSplash = "Sounds/Effects/splash";

class SoundEffectTest : public ::testing::Test {
protected:
    SoundEffectTest() { engine.MakeScene(); }

    // Components are configured before the object wakes, as a scene configures them.
    GameObject* Sleeping(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        // Must come before any component is added: on an active object a component would wake at
        // once, with its clip still unset.
        object->SetActive(false);
        return object;
    }
    // Clips in the order they were played, with repeats kept.
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const AudioRecord& record : AudioSystem::Current()->Record()) {
            if (record.event == AudioEvent::Play) clips.push_back(record.clip);
        }
        return clips;
    }
    int Stops() const {
        int stops = 0;
        for (const AudioRecord& record : AudioSystem::Current()->Record()) {
            // The comparison adds 1 for a stop event and 0 for any other.
            stops += record.event == AudioEvent::Stop;
        }
        return stops;
    }
    testkit::TestEngine engine;
};

TEST_F(SoundEffectTest, PlaysItsClipFromTheStartOnTheObjectsOwnSource) {
    GameObject* object = Sleeping("Bell");
    auto* effect = object->AddComponent<SoundEffect>();
    effect->clip = AudioClip::Load(kTap);
    // Wakes after the effect: it would play pop at once if the effect left its play-on-awake on.
    auto* source = object->AddComponent<AudioSource>();
    source->clip = AudioClip::Load(kPop);
    source->playOnAwake = true;
    object->SetActive(true);
    engine.Frames(1);
    // The source asked to play pop on waking, so an empty record shows that the effect switched
    // that off.
    EXPECT_TRUE(Played().empty()) << "the effect, not the source, decides when it sounds";
    EXPECT_EQ(source, effect->audio()) << "the source already on the object is used";

    effect->Play();
    effect->Play();
    EXPECT_EQ((std::vector<std::string>{kTap, kTap}), Played());
    // The first play finds nothing sounding and stops nothing, so two plays leave one stop event.
    EXPECT_EQ(1, Stops()) << "the second play restarts the sound";
    effect->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // The effect must not add a second source beside the one it was given.
    EXPECT_EQ(1u, object->GetComponents<AudioSource>().size());
}

TEST_F(SoundEffectTest, PlayOnAwakePlaysAtCreationOnAnAddedSourceAndDisablingStopsIt) {
    GameObject* object = Sleeping("Splash");
    auto* effect = object->AddComponent<SoundEffect>();
    effect->clip = AudioClip::Load(kSplash);
    effect->playOnAwake = true;
    object->SetActive(true);
    // No frame has run yet, so the sound has to start during the activation itself.
    EXPECT_EQ((std::vector<std::string>{kSplash}), Played());
    ASSERT_EQ(1u, object->GetComponents<AudioSource>().size()) << "one source was added";
    EXPECT_TRUE(effect->audio()->IsPlaying());
    effect->SetEnabled(false);
    EXPECT_FALSE(effect->audio()->IsPlaying());
}

TEST_F(SoundEffectTest, AnEffectWithoutAClipWarnsOnceAndStaysSilent) {
    GameObject* object = Sleeping("Mute bell");
    auto* effect = object->AddComponent<SoundEffect>();
    object->SetActive(true);
    // The warning comes on waking, before anything asks for a sound.
    EXPECT_EQ(1, engine.Logs().Count("'Mute bell' has invalid 'clip' value", LogLevel::Warning));
    engine.Frames(1);  // past the first frame, which the renderer reports
    // Cleared so that whatever the log holds below can come just from Play and the frame after it.
    engine.Logs().Clear();
    effect->Play();
    engine.Frames(1);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(engine.Logs().Lines().empty()) << engine.Logs().Dump();
}

TEST_F(SoundEffectTest, ARandomEffectPicksEachPlayAmongItsClipsAndDropsEmptyEntries) {
    GameObject* object = Sleeping("Birds");
    auto* effect = object->AddComponent<RandomSoundEffect>();
    effect->clips = {nullptr, AudioClip::Load(kTap), nullptr, AudioClip::Load(kPop)};
    object->SetActive(true);
    // Two of the four entries are null. They are removed from the list on waking, so a draw can
    // never land on an empty one.
    EXPECT_EQ(2u, effect->clips.size());
    EXPECT_FALSE(engine.Logs().Contains("has invalid")) << engine.Logs().Dump();

    for (int i = 0; i < 60; ++i) effect->Play();
    std::vector<std::string> played = Played();
    EXPECT_EQ(60u, played.size());
    std::set<std::string> heard(played.begin(), played.end());
    // Both appear unless the draw is not random: one in 2^59 for a fair coin.
    EXPECT_EQ((std::set<std::string>{kTap, kPop}), heard);
}

TEST_F(SoundEffectTest, ARandomEffectWithOnlyEmptyEntriesWarnsAndStaysSilent) {
    GameObject* object = Sleeping("Quiet birds");
    auto* effect = object->AddComponent<RandomSoundEffect>();
    // Once the null entry is dropped nothing is left, which is treated like a missing clip: one
    // warning on waking, then silence.
    effect->clips = {nullptr};
    object->SetActive(true);
    EXPECT_EQ(1, engine.Logs().Count("'Quiet birds' has invalid 'clips' value", LogLevel::Warning));
    // Must cope with an empty list, where there is nothing to draw from.
    effect->Play();
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(0, engine.Logs().Count("empty", LogLevel::Warning)) << "no warning on every play";
}

TEST_F(SoundEffectTest, TheVolumeSetterQuietsTheSourcesOfItsActiveBranchOnly) {
    GameObject* group = Sleeping("Effects");
    auto* own = group->AddComponent<AudioSource>();
    auto* child = GameObject::Create("Child", group->GetTransform())->AddComponent<AudioSource>();
    GameObject* hidden = GameObject::Create("Hidden", group->GetTransform());
    hidden->SetActive(false);
    auto* inactive = hidden->AddComponent<AudioSource>();
    // Added last and woken together with the group, so the sources it has to quiet are already in
    // place.
    group->AddComponent<library::EffectsVolumeSetter>();
    group->SetActive(true);
    EXPECT_FLOAT_EQ(library::EffectsVolumeSetter::VOLUME, own->Volume());
    EXPECT_FLOAT_EQ(library::EffectsVolumeSetter::VOLUME, child->Volume());
    // The hidden child was switched off by itself, so it stays inactive when its parent wakes, and
    // its source keeps full volume.
    EXPECT_FLOAT_EQ(1.0f, inactive->Volume());
}

}  // namespace
