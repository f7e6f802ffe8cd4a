/*
 * Checks two kinds of single shared instance: a plain object made on first use and kept until it
 * is reset, and a component that belongs to the loaded scene. Constructor and Awake counters show
 * how often each one was really set up. The scene tests also read the captured log, which tells
 * whether the instance was found or had to be added.
 */
#include <gtest/gtest.h>

#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "library/scene/SceneSingletone.h"
#include "library/scene/Singletone.h"
#include "testkit/TestEngine.h"

using namespace engine;

namespace {

// Counts constructor runs, so a test can tell a kept instance from a new one.
int gFlowsMade = 0;

class Flow : public library::Singletone<Flow> {
public:
    int level = 0;

private:
    // The base creates the instance, so it needs access to the private constructor.
    friend class library::Singletone<Flow>;
    Flow() { ++gFlowsMade; }
};

TEST(SingletoneTest, MadeOnFirstUseAndKeptUntilReset) {
    // Reset comes before the counter is cleared, so an instance left from an earlier run cannot
    // hide the first construction.
    Flow::ResetInstance();
    gFlowsMade = 0;
    Flow::Instance().level = 4;
    EXPECT_EQ(4, library::Singletone<Flow>::Instance().level);
    EXPECT_EQ(&Flow::Instance(), &Flow::Instance());
    EXPECT_EQ(1, gFlowsMade);
    Flow::ResetInstance();
    EXPECT_EQ(0, Flow::Instance().level);
    EXPECT_EQ(2, gFlowsMade);
}

class Music : public library::SceneSingletone<Music> {
public:
    int ownAwakes = 0;

protected:
    void Awake() override {
        // A duplicate gets false here and must skip its own setup, so ownAwakes stays 1 on the
        // instance that won.
        if (!InitSingletone(this)) return;
        ++ownAwakes;
    }
};

TEST(SceneSingletoneTest, TheFirstRegisteredStaysAndASecondDestroysItself) {
    SceneRegistry registry;
    registry.Register("Two", [](Scene&) {
        GameObject::Create("First")->AddComponent<Music>();
        GameObject::Create("Second")->AddComponent<Music>();
    });
    testkit::TestEngine engine(std::move(registry));
    engine->Scenes().LoadScene("Two");
    Music* instance = Music::Instance();
    ASSERT_NE(nullptr, instance);
    EXPECT_EQ("First", instance->GetGameObject()->Name());
    EXPECT_EQ(1, instance->ownAwakes);
    EXPECT_EQ(1, engine.Logs().Count(
                     "SceneSingletone: Second singleton already exists! Destroying new one",
                     LogLevel::Warning));
    // The duplicate is looked for only after a frame has passed, which gives its destruction time
    // to take effect.
    engine.Frames(1);
    EXPECT_EQ(nullptr, GameObject::Find("Second"));
    EXPECT_EQ(1u, FindObjectsOfType<Music>().size());
    EXPECT_EQ(0, engine.Logs().Count("Adding new"));
}

TEST(SceneSingletoneTest, InstanceAddsOneWhenTheSceneHasNone) {
    testkit::TestEngine engine;
    engine.MakeScene();
    Music* made = Music::Instance();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ("Music", made->GetGameObject()->Name());
    EXPECT_EQ(made, Music::Instance());
    EXPECT_EQ(1, engine.Logs().Count("Adding new Music singleton to the scene.", LogLevel::Info));

    GameObject::Destroy(made->GetGameObject());
    engine.Frames(1);
    Music* remade = Music::Instance();
    ASSERT_NE(nullptr, remade);
    // The log was not cleared, so 2 is the first addition plus this one.
    EXPECT_EQ(2, engine.Logs().Count("Adding new Music singleton to the scene."));
}

TEST(SceneSingletoneTest, InstanceFindsOneThatWasNotYetAwake) {
    testkit::TestEngine engine;
    engine.MakeScene();
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    Music* waiting = holder->AddComponent<Music>();
    holder->SetActive(true);
    EXPECT_EQ(waiting, Music::Instance());
    EXPECT_EQ(0, engine.Logs().Count("Adding new"));
}

}  // namespace
