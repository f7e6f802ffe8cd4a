/*
 * Checks when effects play and stop as their object is created, disabled, enabled again and
 * destroyed, how a composite passes calls on to its members, and how a particle effect obtains and
 * drives its system. Journal effects append their calls to one vector owned by the fixture, so a
 * single comparison checks both which calls came and in what order. Objects are configured while
 * inactive, and activating them is what triggers creation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "library/effects/CompositeEffect.h"
#include "library/effects/Effect.h"
#include "library/effects/ParticleEffect.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::CompositeEffect;
using library::Effect;
using library::ParticleEffect;

namespace {

// Writes "<name> play" / "<name> stop" into a shared journal.
class JournalEffect : public Effect {
public:
    void Play() override { journal->push_back(Name() + " play"); }
    void Stop() override { journal->push_back(Name() + " stop"); }
    // Has to be set before the first Play or Stop, which use it unchecked; AddJournal sets it
    // right after adding the effect.
    std::vector<std::string>* journal = nullptr;
};

using Journal = std::vector<std::string>;

class EffectTest : public ::testing::Test {
protected:
    EffectTest() { engine.MakeScene(); }

    // Created inactive so that settings are made before creation, as a scene makes them.
    GameObject* Inactive(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object;
    }
    JournalEffect* AddJournal(GameObject* object, const std::string& name, bool playOnAwake) {
        auto* effect = object->AddComponent<JournalEffect>();
        effect->SetName(name);
        effect->journal = &journal;
        effect->playOnAwake = playOnAwake;
        return effect;
    }

    Journal journal;  // outlives the engine, whose teardown still stops the effects
    testkit::TestEngine engine;
};

TEST_F(EffectTest, PlaysAtCreationWhenAskedAndStopsWhenDisabledOrDestroyed) {
    GameObject* object = Inactive("Glow");
    AddJournal(object, "awake", true);
    AddJournal(object, "quiet", false);
    object->SetActive(true);
    EXPECT_EQ((Journal{"awake play"}), journal);

    journal.clear();
    object->SetActive(false);
    // Stop reaches the quiet effect too, although it has not played: disabling stops an effect
    // without asking whether it is running.
    EXPECT_EQ((Journal{"awake stop", "quiet stop"}), journal);
    journal.clear();
    object->SetActive(true);
    engine.Frames(2);
    EXPECT_EQ(Journal{}, journal) << "enabling again does not restart";

    GameObject::Destroy(object);
    engine.Frames(1);
    // Each is disabled, then destroyed: both stop it.
    EXPECT_EQ((Journal{"awake stop", "quiet stop", "awake stop", "quiet stop"}), journal);
}

TEST_F(EffectTest, CompositePlaysAndStopsItsLivingEffectsInOrder) {
    GameObject* parts = GameObject::Create("Parts");
    JournalEffect* a = AddJournal(parts, "a", false);
    JournalEffect* b = AddJournal(parts, "b", false);
    // Sits on an object of its own, so it can be destroyed while a and b live on.
    JournalEffect* c = AddJournal(GameObject::Create("Elsewhere"), "c", false);
    GameObject* object = Inactive("Fireworks");
    auto* composite = object->AddComponent<CompositeEffect>();
    // The list order b, a, c differs from the order in which the components were added, so the
    // journal shows which of the two the composite follows.
    composite->effects = {b, nullptr, a, c};
    composite->playOnAwake = true;
    object->SetActive(true);
    EXPECT_EQ(3u, composite->effects.size()) << "the empty entry went at creation";
    EXPECT_EQ((Journal{"b play", "a play", "c play"}), journal);

    GameObject::Destroy(c->GetGameObject());
    engine.Frames(1);
    // Cleared after the frame because destroying c writes its own stops into the journal; what
    // follows comes from the composite alone.
    journal.clear();
    composite->Stop();
    EXPECT_EQ((Journal{"b stop", "a stop"}), journal);

    composite->effects.push_back(composite);  // a scene mistake must not recurse forever
    journal.clear();
    composite->Play();
    // The composite's own entry is skipped with one warning, while b and a still play once.
    EXPECT_EQ((Journal{"b play", "a play"}), journal);
    EXPECT_EQ(1, engine.Logs().Count("contains itself", LogLevel::Warning));
}

TEST_F(EffectTest, ParticleEffectAddsASystemAndDrivesIt) {
    GameObject* object = Inactive("Sparkles");
    auto* effect = object->AddComponent<ParticleEffect>();
    object->SetActive(true);
    ParticleSystem* system = object->GetComponent<ParticleSystem>();
    ASSERT_NE(nullptr, system) << "added at creation";
    EXPECT_EQ(system, effect->particleSystem());
    EXPECT_EQ(0, engine.Logs().Count("invalid"));
    system->emissionRate = 30;
    // Longer than the 0.3 s of play below, so no particle has expired when the object is disabled.
    system->startLifetime = 0.5f;
    engine.Frames(10);
    EXPECT_FALSE(system->IsPlaying()) << "an added system waits for the effect";
    EXPECT_TRUE(system->Particles().empty());

    effect->Play();
    engine.Seconds(0.3);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_FALSE(system->Particles().empty());

    // Disabling the object stops the effect; the particles emitted live on once it is back.
    object->SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    object->SetActive(true);
    engine.Frames(1);
    EXPECT_FALSE(system->IsPlaying()) << "enabling again does not restart";
    EXPECT_TRUE(system->IsAlive());
    // 0.6 s exceeds the 0.5 s lifetime, so even the youngest particle is gone by the end.
    engine.Seconds(0.6);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(EffectTest, ParticleEffectUsesTheObjectsOwnSystemAndPlaysOnAwake) {
    GameObject* object = Inactive("Smoke");
    auto* own = object->AddComponent<ParticleSystem>();
    // Switched off so that the system can be playing below only because the effect started it.
    own->playOnAwake = false;
    auto* effect = object->AddComponent<ParticleEffect>();
    effect->playOnAwake = true;
    object->SetActive(true);
    EXPECT_EQ(own, effect->particleSystem());
    EXPECT_EQ(1u, object->GetComponents<ParticleSystem>().size());
    EXPECT_TRUE(own->IsPlaying());

    GameObject::Destroy(object);
    engine.Frames(1);  // stopping while both go must not add a new system
    EXPECT_EQ(0, engine.Logs().Count("", LogLevel::Error)) << engine.Logs().Dump();
}

}  // namespace
