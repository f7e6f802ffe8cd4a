/*
 * Checks when the engine calls the handlers of a behaviour and when destroyed things really go
 * away. Most tests attach Recorder components, which write each handler call into a journal, then
 * change objects or run frames and compare the journal with the expected order. Ref handles tell
 * whether something still exists after a destroy, when a raw pointer could no longer be used. The
 * last test counts fixed updates with components of its own instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "testkit/TestEngine.h"

using namespace engine;

namespace {

// Points at the journal of the running fixture without owning it. While it is null, Note drops
// what it is given.
std::vector<std::string>* gJournal = nullptr;

// Writes every handler it receives into the journal as "<tag>.<handler>".
class Recorder : public MonoBehaviour {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    // Tag of another Recorder on the same object, as found during Awake; it stays empty if there
    // is none.
    std::string sawSibling;

protected:
    void Awake() override {
        Note("Awake");
        // Every component of a scene exists before any creation handler runs.
        if (auto* other = GetComponent<Recorder>(); other && other != this)
            sawSibling = other->tag_;
        // GetComponent returns the first Recorder, which can be this one. The loop covers that
        // case, and with several siblings the last one wins.
        for (auto* recorder : GetGameObject()->GetComponents<Recorder>()) {
            if (recorder != this) sawSibling = recorder->tag_;
        }
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // The per-frame handlers are noted only the first time, so the journal does not grow with the
    // number of frames a test runs.
    void Update() override { NoteOnce("Update"); }
    void FixedUpdate() override { NoteOnce("FixedUpdate"); }
    void LateUpdate() override { NoteOnce("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& what) {
        if (gJournal) gJournal->push_back(tag_ + "." + what);
    }
    void NoteOnce(const std::string& what) {
        // The second member of the result is true only when the name was not in the set yet.
        if (seen_.insert(what).second) Note(what);
    }
    std::string tag_;
    std::set<std::string> seen_;
};

// Connects gJournal to this test's journal. The destructor clears the pointer before the vector
// itself is destroyed, so no later Recorder can write into a dead journal.
class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { gJournal = &journal; }
    ~LifecycleTest() override { gJournal = nullptr; }
    std::vector<std::string> journal;
};

TEST_F(LifecycleTest, SceneBuildCreatesEverythingBeforeTheFirstAwake) {
    SceneRegistry registry;
    registry.Register("Build", [](Scene&) {
        auto* object = GameObject::Create("Both");
        object->AddComponent<Recorder>("a");
        object->AddComponent<Recorder>("b");
    });
    testkit::TestEngine engine(std::move(registry));
    engine->Scenes().LoadScene("Build", LoadSceneMode::Additive);

    // An assertion that stops the test, because begin() + 4 below would run past the end of a
    // shorter journal.
    ASSERT_GE(journal.size(), 4u);
    // Each component gets Awake and OnEnable together before the next one's turn.
    EXPECT_EQ((std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}),
              std::vector<std::string>(journal.begin(), journal.begin() + 4));
    auto recorders = GameObject::Find("Both")->GetComponents<Recorder>();
    EXPECT_EQ("b", recorders[0]->sawSibling);  // a's Awake already saw b
}

TEST_F(LifecycleTest, FrameOrderFromStartToDestroy) {
    testkit::TestEngine engine;
    engine.MakeScene();
    auto* object = GameObject::Create("One");
    object->AddComponent<Recorder>("r");
    // Outside a scene build, adding a component to an active object runs both handlers at once,
    // without waiting for a frame. Start waits for the first frame.
    EXPECT_EQ((std::vector<std::string>{"r.Awake", "r.OnEnable"}), journal);
    journal.clear();

    // At 60 frames a second the first 0.02 s fixed step falls in the second frame.
    engine.Frames(2);
    // FixedUpdate comes last only because its first step falls in the second frame: 1/60 s is
    // short of 0.02 s, 2/60 s is past it.
    EXPECT_EQ((std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.FixedUpdate"}),
              journal);
    journal.clear();

    // Switching off and on again calls the handlers immediately and does not bring a second Awake.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ((std::vector<std::string>{"r.OnDisable", "r.OnEnable"}), journal);
    journal.clear();

    GameObject::Destroy(object);
    EXPECT_TRUE(journal.empty()) << "destroy waits for the end of the frame";
    // Taken while the object still exists; after the frame it must test false, while the raw
    // pointer must no longer be followed.
    Ref<GameObject> ref(object);
    engine.Frames(1);
    EXPECT_EQ((std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}), journal);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InactiveObjectsWaitForTheirFirstActivation) {
    testkit::TestEngine engine;
    engine.MakeScene();
    auto* parent = GameObject::Create("Parent");
    // The child itself is active, but an inactive parent is enough to hold back its Awake.
    parent->SetActive(false);
    auto* child = GameObject::Create("Child", parent->GetTransform());
    child->AddComponent<Recorder>("c");
    engine.Frames(2);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ((std::vector<std::string>{"c.Awake", "c.OnEnable"}), journal);
    engine.Frames(1);
    // Start is the first entry after the two from the activation.
    EXPECT_EQ("c.Start", journal[2]);
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesButStillAwakes) {
    testkit::TestEngine engine;
    engine.MakeScene();
    // Holds the creation handlers back until EndCreation, so that the component is already
    // disabled when they run. Without it, AddComponent would call OnEnable straight away.
    engine->BeginCreation();
    auto* object = GameObject::Create("Off");
    auto* recorder = object->AddComponent<Recorder>("d");
    recorder->SetEnabled(false);
    engine->EndCreation();
    engine.Frames(2);
    EXPECT_EQ((std::vector<std::string>{"d.Awake"}), journal);

    recorder->SetEnabled(true);
    engine.Frames(1);
    // FixedUpdate comes before Update here because the third frame, from 0.033 to 0.05 s, contains
    // the fixed step at 0.04 s.
    EXPECT_EQ((std::vector<std::string>{"d.Awake", "d.OnEnable", "d.Start", "d.FixedUpdate",
                                        "d.Update", "d.LateUpdate"}),
              journal);
}

// Destroys a target object from inside a handler.
class Destroyer : public MonoBehaviour {
public:
    Ref<GameObject> target;
    bool immediate = false;
    bool ranAfter = false;

protected:
    void Update() override {
        // Update runs again in later frames; once the target is gone the Ref tests false and
        // nothing is destroyed twice.
        if (!target) return;
        if (immediate) GameObject::DestroyImmediate(target.Get());
        else GameObject::Destroy(target.Get());
        ranAfter = true;  // touching our own members after destroying ourselves is fine
    }
};

TEST_F(LifecycleTest, DestroyingDuringCallbacksIsSafe) {
    struct Case {
        const char* name;
        bool immediate;
        bool targetIsSelf;
    };
    for (Case c : {Case{"deferred other", false, false}, Case{"immediate other", true, false},
                   Case{"deferred self", false, true}, Case{"immediate self", true, true}}) {
        SCOPED_TRACE(c.name);
        testkit::TestEngine engine;
        engine.MakeScene();
        auto* killer = GameObject::Create("Killer");
        auto* victim = GameObject::Create("Victim");
        victim->AddComponent<Recorder>("v");
        // A child with its own Recorder, so a whole subtree goes while updates are running.
        GameObject::Create("Child", victim->GetTransform())->AddComponent<Recorder>("vc");
        auto* destroyer = killer->AddComponent<Destroyer>();
        destroyer->immediate = c.immediate;
        destroyer->target = c.targetIsSelf ? killer : victim;
        Ref<GameObject> victimRef(victim), killerRef(killer);
        Ref<Destroyer> destroyerRef(destroyer);
        // The target goes in the first frame; the other two show that updates carry on without it.
        engine.Frames(3);
        // Only the Refs are consulted, since killer or victim points at a destroyed object by now.
        // Exactly one of the two must be gone.
        EXPECT_EQ(c.targetIsSelf, !killerRef);
        EXPECT_EQ(!c.targetIsSelf, !victimRef);
        EXPECT_FALSE(c.targetIsSelf && destroyerRef);
    }
}

TEST_F(LifecycleTest, DestroyingAParentTearsDownTheSubtreeOnce) {
    testkit::TestEngine engine;
    engine.MakeScene();
    auto* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>("p");
    GameObject::Create("C", parent->GetTransform())->AddComponent<Recorder>("c");
    engine.Frames(2);
    journal.clear();
    GameObject::Destroy(parent);
    // The second request for the same object must not run the handlers again.
    GameObject::Destroy(parent);
    engine.Frames(1);
    // Drops Update, FixedUpdate and LateUpdate alike, leaving only the teardown.
    std::erase_if(journal,
                  [](const std::string& line) { return line.find("Update") != std::string::npos; });
    // The whole subtree is disabled first, parent before child, and only then does any OnDestroy
    // run.
    EXPECT_EQ(
        (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}),
        journal);
    EXPECT_EQ(nullptr, GameObject::Find("C"));
}

TEST_F(LifecycleTest, ComponentCanBeRemovedAtRunTime) {
    testkit::TestEngine engine;
    engine.MakeScene();
    auto* object = GameObject::Create("O");
    auto* recorder = object->AddComponent<Recorder>("r");
    Ref<Recorder> ref(recorder);
    GameObject::Destroy(recorder);
    // Destroying a single component also waits for the end of the frame.
    EXPECT_TRUE(ref);
    engine.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(nullptr, object->GetComponent<Recorder>());
    EXPECT_NE(nullptr, object->GetTransform());
}

class Thrower : public MonoBehaviour {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so the test can tell that the handler was called again after
        // failing.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, AnExceptionInAHandlerIsLoggedAndTheFrameGoesOn) {
    testkit::TestEngine engine;
    engine.MakeScene();
    auto* object = GameObject::Create("Bad");
    auto* thrower = object->AddComponent<Thrower>();
    // Comes after the thrower on the same object, so its Update shows that the exception did not
    // end the round of updates.
    object->AddComponent<Recorder>("after");
    engine.Frames(2);
    // Throwing does not disable the behaviour: it is called in both frames and logged each time.
    EXPECT_EQ(2, thrower->updates);
    EXPECT_EQ(2, engine.Logs().Count("boom", LogLevel::Error));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "after.Update"), journal.end());
}

// Not derived from MonoBehaviour, so finding a component by this type takes a cast across to its
// other base.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
class Greeter : public MonoBehaviour, public IGreeter {
public:
    std::string Greet() const override { return "hi"; }
};

TEST_F(LifecycleTest, PrefabCopiesBuildUnderTheirParentAndAwakeAfterBuilding) {
    testkit::TestEngine engine;
    engine.MakeScene();
    Prefab prefab("Pair", [] {
        auto* root = GameObject::Create("PairRoot");
        root->AddComponent<Recorder>("x");
        auto* child = GameObject::Create("Inner", root->GetTransform());
        child->AddComponent<Greeter>();
        // Added last, yet the first Recorder sees it in Awake, which shows that the handlers wait
        // until the whole copy is built.
        root->AddComponent<Recorder>("y");
        return root;
    });
    auto* parent = GameObject::Create("Holder");
    // The copy has no offset of its own, so its world position must equal the parent's.
    parent->GetTransform()->SetLocalPosition({100, 50, 0});
    GameObject* copy = prefab.Instantiate(parent->GetTransform());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(parent->GetTransform(), copy->GetTransform()->Parent());
    EXPECT_EQ(glm::vec3(100, 50, 0), copy->GetTransform()->Position());
    EXPECT_EQ("y", copy->GetComponent<Recorder>()->sawSibling);

    // Interface look-ups, down the tree and across the scene.
    IGreeter* greeter = copy->GetComponentInChildren<IGreeter>();
    ASSERT_NE(nullptr, greeter);
    EXPECT_EQ("hi", greeter->Greet());
    EXPECT_EQ(1u, FindObjectsOfType<IGreeter>().size());
    Ref<IGreeter> weak(greeter);
    // The default search skips components on inactive objects; passing true includes them.
    copy->GetTransform()->Find("Inner")->GetGameObject()->SetActive(false);
    EXPECT_TRUE(FindObjectsOfType<IGreeter>().empty());
    EXPECT_EQ(1u, FindObjectsOfType<IGreeter>(true).size());
    GameObject::Destroy(copy);
    engine.Frames(1);
    EXPECT_FALSE(weak);

    // A prefab made without a build function gives null.
    EXPECT_EQ(nullptr, Prefab().Instantiate());
}

TEST_F(LifecycleTest, ReparentingIntoAnInactiveParentDisables) {
    testkit::TestEngine engine;
    engine.MakeScene();
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* object = GameObject::Create("Mover");
    object->AddComponent<Recorder>("m");
    journal.clear();
    // Activity follows the new parent at once, without a frame in between.
    object->GetTransform()->SetParent(hidden->GetTransform());
    EXPECT_EQ((std::vector<std::string>{"m.OnDisable"}), journal);
    // Without a parent the object is back at the top level, and its own active flag, which was
    // never cleared, counts again.
    object->GetTransform()->SetParent(nullptr);
    EXPECT_EQ("m.OnEnable", journal.back());
}

}  // namespace

namespace {

// The test must set ticks before the first fixed step, because FixedUpdate writes through it
// without a check.
struct FixedTicker : engine::MonoBehaviour {
    int* ticks = nullptr;

protected:
    void FixedUpdate() override { ++*ticks; }
};

// Switches its child off and destroys it in the middle of its own object's deactivation, while the
// engine is still working through the same subtree.
struct SwitchChildOff : engine::MonoBehaviour {
    engine::GameObject* child = nullptr;

protected:
    void OnDisable() override {
        child->SetActive(false);
        engine::GameObject::Destroy(child);
    }
};

TEST(LifecycleOrderTest, AChildSwitchedOffInItsParentsOnDisableLeavesTheUpdates) {
    testkit::TestEngine engine;
    engine.MakeScene();
    int ticks = 0;
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child", parent->GetTransform());
    child->AddComponent<FixedTicker>()->ticks = &ticks;
    parent->AddComponent<SwitchChildOff>()->child = child;
    // Three frames are 0.05 s, enough for the fixed steps at 0.02 and 0.04 s.
    engine.Frames(3);
    int before = ticks;
    EXPECT_GT(before, 0);
    parent->SetActive(false);
    engine.Frames(3);  // under the sanitizer a stale entry would be a use after free
    // The child must have left the list of fixed updates for good, although it was switched off
    // from inside a handler.
    EXPECT_EQ(before, ticks);
}

}  // namespace
