#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "testkit/LogCapture.h"
#include "testkit/TestEngine.h"

using namespace engine;

namespace {

// The counter is static so that it can still be read once the component that raised it is gone.
class Marker : public MonoBehaviour {
public:
    static inline int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

// The builders are stored here and run when a scene is loaded, so what they create belongs to that
// load. Each scene puts one Marker on its root and none on Button, which makes the number of
// Markers equal to the number of loaded scenes.
SceneRegistry TwoScenes() {
    SceneRegistry registry;
    registry.Register("App", [](Scene&) { GameObject::Create("AppRoot")->AddComponent<Marker>(); });
    registry.Register("Page", [](Scene&) {
        auto* root = GameObject::Create("PageRoot");
        root->AddComponent<Marker>();
        GameObject::Create("Button", root->GetTransform());
    });
    return registry;
}

TEST(SceneTest, RegistryGivesBuildIndicesInRegistrationOrder) {
    SceneRegistry registry = TwoScenes();
    EXPECT_EQ(0, registry.BuildIndexOf("App"));
    EXPECT_EQ(1, registry.BuildIndexOf("Page"));
    // Both lookups answer a miss with a value instead of failing: -1 for an unknown name, an empty
    // name for an index past the end.
    EXPECT_EQ(-1, registry.BuildIndexOf("Nope"));
    EXPECT_EQ("Page", registry.NameOf(1));
    EXPECT_EQ("", registry.NameOf(7));
}

TEST(SceneTest, AdditiveAsyncLoadCompletesInTheNextFrame) {
    testkit::TestEngine engine(TwoScenes());
    Scene* app = engine->Scenes().LoadScene("App");
    auto load = engine->Scenes().LoadSceneAsync("Page");
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(0.0f, load->Progress());
    EXPECT_EQ(nullptr, GameObject::Find("PageRoot"));
    engine.Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(1.0f, load->Progress());
    ASSERT_NE(nullptr, load->GetScene());
    EXPECT_EQ("Page", load->GetScene()->Name());
    EXPECT_EQ(2u, engine->Scenes().SceneCount());
    EXPECT_EQ(app, engine->Scenes().ActiveScene()) << "an additive load leaves the active scene";
    EXPECT_EQ(load->GetScene(), engine->Scenes().LastLoadedScene());
    EXPECT_NE(nullptr, GameObject::Find("Button"));
}

TEST(SceneTest, HeldBackLoadWaitsForActivation) {
    testkit::TestEngine engine(TwoScenes());
    auto load = engine->Scenes().LoadSceneAsync("Page");
    // Set before the first frame runs, so the load cannot finish. Without it two frames would do;
    // here five frames leave progress standing at 0.9, and one frame after the flag is set again
    // completes it.
    load->allowSceneActivation = false;
    engine.Frames(5);
    EXPECT_FLOAT_EQ(0.9f, load->Progress());
    EXPECT_FALSE(load->IsDone());
    load->allowSceneActivation = true;
    engine.Frames(1);
    EXPECT_TRUE(load->IsDone());
}

class WakeRecorder : public MonoBehaviour {
public:
    static inline std::vector<std::string> events;

protected:
    void Awake() override { events.push_back(GetGameObject()->Name() + " awake"); }
    void OnEnable() override { events.push_back(GetGameObject()->Name() + " enabled"); }
    void Start() override { events.push_back(GetGameObject()->Name() + " start"); }
    void Update() override { events.push_back(GetGameObject()->Name() + " update"); }
};

int gHeldBuilds = 0;

SceneRegistry HeldScenes() {
    SceneRegistry registry;
    registry.Register("Held", [](Scene&) {
        ++gHeldBuilds;
        auto* first = GameObject::Create("First");
        first->AddComponent<WakeRecorder>();
        GameObject::Create("Child", first->GetTransform())->AddComponent<WakeRecorder>();
        GameObject::Create("Second")->AddComponent<WakeRecorder>();
        auto* off = GameObject::Create("Off");
        off->AddComponent<WakeRecorder>();
        off->SetActive(false);
    });
    return registry;
}

// What the scene's objects went through in its first frame, loaded as `load` does it.
std::vector<std::string> FirstFrameOf(const std::function<void(testkit::TestEngine&)>& load) {
    WakeRecorder::events.clear();
    testkit::TestEngine engine(HeldScenes());
    load(engine);
    return WakeRecorder::events;
}

// Held back, a scene is built at once but nothing in it wakes, updates or is found, and it does
// not count as loaded; once let go it wakes exactly as a scene loaded in that frame would.
TEST(SceneTest, AHeldBackLoadBuildsAtOnceAndWakesOnlyWhenLetGoAsADirectLoadWould) {
    std::vector<std::string> direct = FirstFrameOf([](testkit::TestEngine& engine) {
        engine->Scenes().LoadSceneAsync("Held");
        engine.Frames(1);
    });
    std::vector<std::string> held = FirstFrameOf([](testkit::TestEngine& engine) {
        int loadedEvents = 0;
        engine->Scenes().SceneLoaded.Subscribe([&](Scene*) { ++loadedEvents; });
        gHeldBuilds = 0;
        auto load = engine->Scenes().LoadSceneAsync("Held");
        load->allowSceneActivation = false;
        engine.Frames(3);
        EXPECT_EQ(1, gHeldBuilds);
        EXPECT_TRUE(WakeRecorder::events.empty());
        EXPECT_EQ(nullptr, GameObject::Find("First"));
        Scene* scene = engine->Scenes().GetSceneByName("Held");
        ASSERT_NE(nullptr, scene);
        EXPECT_FALSE(scene->IsLoaded());
        EXPECT_EQ(0, loadedEvents);
        EXPECT_NE(scene, engine->Scenes().LastLoadedScene());
        load->allowSceneActivation = true;
        engine.Frames(1);
        EXPECT_TRUE(load->IsDone());
        EXPECT_EQ(scene, load->GetScene());
        EXPECT_TRUE(scene->IsLoaded());
        EXPECT_EQ(scene, engine->Scenes().LastLoadedScene());
        EXPECT_EQ(1, loadedEvents);
        EXPECT_EQ(1, gHeldBuilds);
        EXPECT_NE(nullptr, GameObject::Find("Child"));
        EXPECT_EQ(nullptr, GameObject::Find("Off")) << "what the builder switched off stays off";
    });
    EXPECT_FALSE(direct.empty());
    EXPECT_EQ(direct, held);
}

TEST(SceneTest, AHeldBackSceneUnloadedWhileItWaitsIsBuiltAfreshWhenLetGo) {
    WakeRecorder::events.clear();
    gHeldBuilds = 0;
    testkit::TestEngine engine(HeldScenes());
    auto load = engine->Scenes().LoadSceneAsync("Held");
    load->allowSceneActivation = false;
    engine.Frames(1);
    EXPECT_TRUE(engine->Scenes().UnloadScene("Held"));
    engine.Frames(2);
    EXPECT_EQ(1, gHeldBuilds) << "not built again while it is still held back";
    EXPECT_EQ(nullptr, engine->Scenes().GetSceneByName("Held"));
    load->allowSceneActivation = true;
    engine.Frames(1);
    EXPECT_TRUE(load->IsDone());
    ASSERT_NE(nullptr, load->GetScene());
    EXPECT_TRUE(load->GetScene()->IsLoaded());
    EXPECT_EQ(2, gHeldBuilds);
    EXPECT_EQ(1, std::count(WakeRecorder::events.begin(), WakeRecorder::events.end(),
                            std::string("First awake")));
}

TEST(SceneTest, UnknownSceneFailsAtOnceWithALogLine) {
    testkit::TestEngine engine(TwoScenes());
    auto load = engine->Scenes().LoadSceneAsync("21");
    // A failed load counts as done without a single frame, so code that waits for IsDone must also
    // look at Failed.
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    // Counted before the synchronous attempt below, so nothing that call may log enters into it.
    EXPECT_EQ(1, engine.Logs().Count("'21'", LogLevel::Error));
    EXPECT_EQ(nullptr, engine->Scenes().LoadScene("21"));
}

TEST(SceneTest, UnloadDestroysTheScenesObjectsAndMovesTheActiveScene) {
    testkit::TestEngine engine(TwoScenes());
    Marker::destroyed = 0;
    engine->Scenes().LoadScene("App");
    Scene* page = engine->Scenes().LoadScene("Page", LoadSceneMode::Additive);
    // Page is made active so that unloading it forces the choice of another active scene, App.
    engine->Scenes().SetActiveScene(page);
    // A Ref turns false when its object is destroyed. The raw page pointer must not be used after
    // the unload.
    Ref<Scene> pageRef(page);
    Ref<GameObject> root(GameObject::Find("PageRoot"));
    EXPECT_TRUE(engine->Scenes().UnloadScene("Page"));
    EXPECT_FALSE(root);
    EXPECT_FALSE(pageRef);
    // One Marker went with PageRoot; AppRoot keeps its own because App stays loaded.
    EXPECT_EQ(1, Marker::destroyed);
    EXPECT_EQ("App", engine->Scenes().ActiveScene()->Name());
    EXPECT_FALSE(engine->Scenes().UnloadScene("Page"));
    engine.Frames(1);
}

TEST(SceneTest, SingleLoadReplacesAllButKeptObjects) {
    testkit::TestEngine engine(TwoScenes());
    engine->Scenes().LoadScene("App");
    GameObject* kept = GameObject::Create("Kept");
    // This moves the object out of App into a scene called DontDestroyOnLoad, which the load below
    // leaves alone. That load names no mode and replaces App.
    engine->Scenes().DontDestroyOnLoad(kept);
    engine->Scenes().LoadScene("Page");
    EXPECT_EQ(nullptr, GameObject::Find("AppRoot"));
    EXPECT_EQ(kept, GameObject::Find("Kept"));
    EXPECT_EQ("Page", engine->Scenes().ActiveScene()->Name());
    EXPECT_EQ("DontDestroyOnLoad", kept->GetScene()->Name());
}

TEST(SceneTest, NewObjectsJoinTheActiveSceneAndChildrenFollowTheirParent) {
    testkit::TestEngine engine(TwoScenes());
    Scene* app = engine->Scenes().LoadScene("App");
    Scene* page = engine->Scenes().LoadScene("Page", LoadSceneMode::Additive);
    GameObject* loose = GameObject::Create("Loose");
    // App was loaded first and the additive load did not change the active scene, so an object
    // without a parent lands in App.
    EXPECT_EQ(app, loose->GetScene());
    loose->GetTransform()->SetParent(GameObject::Find("PageRoot")->GetTransform());
    EXPECT_EQ(page, loose->GetScene());
    EXPECT_EQ(2u, FindObjectsOfType<Marker>().size());
}

// A destruction handler that looks for other objects, as one that hands something back to a
// long-lived object does.
class SearchingOnDestroy : public MonoBehaviour {
public:
    static inline int searched = 0;
    static inline size_t found = 0;

protected:
    void OnDestroy() override {
        ++searched;
        found = FindObjectsOfType<Marker>().size();
    }
};

TEST(SceneTest, ASearchWhileTheEngineShutsDownItsScenesFindsNothingAndDoesNotCrash) {
    SearchingOnDestroy::searched = 0;
    {
        testkit::TestEngine engine(TwoScenes());
        engine->Scenes().LoadScene("App");
        GameObject::Find("AppRoot")->AddComponent<SearchingOnDestroy>();
        engine.Frames(1);
    }
    EXPECT_EQ(1, SearchingOnDestroy::searched);
    EXPECT_EQ(0u, SearchingOnDestroy::found);
}

TEST(SceneTest, ApplicationServicesReflectTheEngine) {
    EngineConfig config;
    config.width = 800;
    config.height = 600;
    config.systemLanguage = "French";
    testkit::TestEngine engine({}, config);
    EXPECT_EQ(800, Screen::Width());
    EXPECT_EQ("French", Application::SystemLanguage());
    EXPECT_TRUE(Application::IsHeadless());
    EXPECT_EQ(engine.DataDir(), Application::PersistentDataPath());
    int level = QualitySettings::Level();
    // The step down relies on a starting level above 0, since 0 is the floor, as the clamped -5
    // below shows.
    QualitySettings::DecreaseLevel();
    EXPECT_EQ(level - 1, QualitySettings::Level());
    QualitySettings::SetLevel(-5);
    EXPECT_EQ(0, QualitySettings::Level());

    std::vector<bool> focus;
    Application::FocusChanged().Subscribe([&](bool f) { focus.push_back(f); });
    engine->SetFocus(false);
    // Repeating the current state raises no event, so three calls leave two entries.
    engine->SetFocus(false);
    engine->SetFocus(true);
    EXPECT_EQ((std::vector<bool>{false, true}), focus);

    Application::Quit();
    engine->Run();  // returns at once: quit was requested
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(SceneTest, HeadlessFramesAdvanceTheVirtualClockByOneFramePeriod) {
    testkit::TestEngine engine;
    engine.Seconds(1.0);
    // One virtual second gives 60 frames by default. The margin of one allows for rounding when
    // frame periods are added up.
    EXPECT_NEAR(60, static_cast<double>(Time::FrameCount()), 1);
    Application::SetTargetFrameRate(30);
    uint64_t before = Time::FrameCount();
    engine.Seconds(1.0);
    EXPECT_NEAR(30, static_cast<double>(Time::FrameCount() - before), 1);
}

}  // namespace

namespace {

TEST(SceneRegistryTest, ANameRegisteredTwiceSaysSoAndKeepsItsFirstBuilder) {
    testkit::LogCapture logs;
    std::vector<std::string> built;
    SceneRegistry registry;
    registry.Register("Level", [&](Scene&) { built.push_back("first"); });
    registry.Register("Other", [&](Scene&) { built.push_back("other"); });
    // Registered again after "Other", so that an appended entry would show as a count of 3 and a
    // moved one as an index other than 0.
    registry.Register("Level", [&](Scene&) { built.push_back("second"); });
    EXPECT_EQ(
        1, logs.Count(
               "SceneRegistry: scene 'Level' is registered twice; the first registration is kept",
               engine::LogLevel::Error));
    EXPECT_EQ(2u, registry.Count());
    EXPECT_EQ(0, registry.BuildIndexOf("Level"));
    testkit::TestEngine engine(registry);
    engine->Scenes().LoadScene("Level");
    EXPECT_EQ((std::vector<std::string>{"first"}), built);
}

}  // namespace
