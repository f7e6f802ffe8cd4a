/*
 * Checks the loader pool, a process-wide factory that keeps its loaders as children of one named
 * scene object. The tests cover how the pool object is found or made, how loaders are numbered and
 * reused, how destroyed ones drop out, and what Load does with an address. The factory can outlive
 * an engine, so the fixture resets it around each test, and the last test deliberately runs two
 * engines without a reset between them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "library/loaders/LoaderBehaviour.h"
#include "library/loaders/LoadersFactory.h"
#include "testkit/LogCapture.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::ILoader;
using library::LoaderBehaviour;
using library::LoaderData;
using library::LoadersFactory;

namespace {

const char* const kNoParentWarning =
    "LoadersFactory: failed to create loader due to null monoLoadersParent!";

// Goes from the loader interface back to the scene object behind it. Gives null for a null loader
// or one that is not a LoaderBehaviour; the tests that use the result directly rely on neither
// being the case.
GameObject* ObjectOf(ILoader* loader) {
    auto* behaviour = dynamic_cast<LoaderBehaviour*>(loader);
    return behaviour ? behaviour->GetGameObject() : nullptr;
}

// The factory outlives engines, so every test starts and ends without one.
class LoadersFactoryTest : public ::testing::Test {
protected:
    LoadersFactoryTest() { LoadersFactory::ResetInstance(); }
    ~LoadersFactoryTest() override { LoadersFactory::ResetInstance(); }
};

class LoadersFactoryInSceneTest : public LoadersFactoryTest {
protected:
    LoadersFactoryInSceneTest() { engine.MakeScene(); }
    // Belongs to the derived fixture, so it is built after the base constructor's reset and
    // destroyed before the base destructor's reset.
    testkit::TestEngine engine;
};

TEST_F(LoadersFactoryInSceneTest, NewLoadersAreNumberedChildrenOfThePoolObject) {
    // The pool starts empty, so GetLoader has to make a loader here; CreteLoader adds another
    // although one exists.
    ILoader* first = LoadersFactory::Instance().GetLoader();
    ILoader* second = LoadersFactory::Instance().CreteLoader();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);

    GameObject* pool = GameObject::Find(LoadersFactory::LoadersParentName);
    ASSERT_NE(nullptr, pool);
    EXPECT_EQ("_MonoLoaders", pool->Name());
    ASSERT_EQ(2u, pool->Children().size());
    EXPECT_EQ(ObjectOf(first), pool->Children()[0].get());
    // The number is the count of children the pool object had before: 0 for the first loader, 1
    // for the second.
    EXPECT_EQ("Loader_0", ObjectOf(first)->Name());
    EXPECT_EQ("Loader_1", ObjectOf(second)->Name());
    EXPECT_EQ(2u, LoadersFactory::Instance().Loaders().size());
    // GetLoader hands out the first of the pool rather than growing it.
    EXPECT_EQ(first, LoadersFactory::Instance().GetLoader());
    EXPECT_EQ(2u, pool->Children().size());
}

TEST_F(LoadersFactoryInSceneTest, AdoptsAnExistingPoolObjectAndResetsItToTheOrigin) {
    GameObject* pool = GameObject::Create(LoadersFactory::LoadersParentName);
    // Position, rotation and scale are all moved off their defaults, so that each part of the
    // reset shows.
    pool->GetTransform()->SetPosition({5.0f, -3.0f, 2.0f});
    pool->GetTransform()->SetRotation(glm::angleAxis(0.7f, glm::vec3(0.0f, 0.0f, 1.0f)));
    pool->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    GameObject* idle = GameObject::Create("Idle", pool->GetTransform());
    auto* existing = idle->AddComponent<LoaderBehaviour>();
    idle->SetActive(false);

    LoadersFactory& factory = LoadersFactory::Instance();
    EXPECT_EQ(pool->GetTransform(), factory.LoadersParent());
    EXPECT_EQ(glm::vec3(0.0f), pool->GetTransform()->Position());
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), pool->GetTransform()->Rotation());
    EXPECT_EQ(glm::vec3(1.0f), pool->GetTransform()->LocalScale());
    // The inactive loader already under it is part of the pool.
    EXPECT_EQ(static_cast<ILoader*>(existing), factory.GetLoader());
    // The adopted child is named Idle, yet it counts: with one child present the new loader gets
    // number 1, and there is no Loader_0.
    EXPECT_EQ("Loader_1", ObjectOf(factory.CreteLoader())->Name());
}

TEST_F(LoadersFactoryInSceneTest, DestroyedLoadersLeaveThePool) {
    LoadersFactory& factory = LoadersFactory::Instance();
    ILoader* first = factory.GetLoader();
    ILoader* second = factory.CreteLoader();
    ILoader* third = factory.CreteLoader();

    // Takes effect at once, so the pool is checked without running a frame.
    GameObject::DestroyImmediate(ObjectOf(first));
    ASSERT_EQ(2u, factory.Loaders().size());
    EXPECT_EQ(second, factory.GetLoader());

    GameObject::Destroy(ObjectOf(second));
    // Destroy is deferred, so a frame has to pass before the pool shrinks from two loaders to one.
    engine.Frames(1);
    ASSERT_EQ(1u, factory.Loaders().size());
    EXPECT_EQ(third, factory.Loaders()[0].Get());

    GameObject::DestroyImmediate(ObjectOf(third));
    EXPECT_TRUE(factory.Loaders().empty());
    // An empty pool grows again, named after the children the pool object still has.
    ILoader* fresh = factory.GetLoader();
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(1u, factory.Loaders().size());
}

TEST_F(LoadersFactoryInSceneTest, ALoaderIsReadyOnlyWhileItsObjectIsInactive) {
    ILoader* loader = LoadersFactory::Instance().GetLoader();
    ObjectOf(loader)->SetActive(false);
    EXPECT_TRUE(loader->ReadyToLoad());
    loader->Load("https://example.invalid/picture.png", nullptr, nullptr);
    // Load switches the object on, and that is what makes the loader busy.
    EXPECT_TRUE(ObjectOf(loader)->ActiveSelf());
    EXPECT_FALSE(loader->ReadyToLoad());
}

TEST_F(LoadersFactoryInSceneTest, AnEmptyAddressFailsAtOnceWithAWarning) {
    ILoader* loader = LoadersFactory::Instance().GetLoader();
    // Switched off first, so the check at the end can tell that Load activates the object even
    // when it fails.
    ObjectOf(loader)->SetActive(false);
    std::vector<std::string> errors;
    int successes = 0;
    loader->Load(
        "", [&successes](const LoaderData&) { ++successes; },
        [&errors](const std::string& message) { errors.push_back(message); });
    // No frame has run, so the error callback came from inside Load itself.
    EXPECT_EQ(std::vector<std::string>{"Null or empty url"}, errors);
    EXPECT_EQ(0, successes);
    EXPECT_EQ(1, engine.Logs().Count("MonoLoader: loader Loader_0 loading failed due to Null or "
                                     "empty url!",
                                     LogLevel::Warning));
    EXPECT_TRUE(ObjectOf(loader)->ActiveSelf());
    // Without callbacks it still only warns.
    loader->Load("", nullptr, nullptr);
    // The log has not been cleared: one warning from the first call and one from this make two.
    EXPECT_EQ(2, engine.Logs().Count("loading failed due to Null or empty url!"));
}

TEST_F(LoadersFactoryInSceneTest, AnyOtherAddressStartsNothing) {
    ILoader* loader = LoadersFactory::Instance().GetLoader();
    // Shared by the success and error callbacks, so zero means that neither came.
    int calls = 0;
    loader->Load(
        "https://example.invalid/data.json", [&calls](const LoaderData&) { ++calls; },
        [&calls](const std::string&) { ++calls; });
    engine.Seconds(1.0);
    EXPECT_EQ(0, calls);
    EXPECT_EQ(0, engine.Logs().Count("MonoLoader"));
}

TEST_F(LoadersFactoryTest, WithoutAnEngineNoLoaderIsMade) {
    // There is no engine here to capture the log, so the test brings its own.
    testkit::LogCapture logs;
    EXPECT_EQ(nullptr, LoadersFactory::Instance().GetLoader());
    EXPECT_EQ(1, logs.Count(kNoParentWarning, LogLevel::Warning));
    // The failed attempt must not leave a null entry in the pool.
    EXPECT_TRUE(LoadersFactory::Instance().Loaders().empty());
}

TEST_F(LoadersFactoryTest, SurvivesOneEngineAfterAnother) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Lives for one pass of the loop, while the factory carries on without a reset. The second
        // pass therefore fails if the factory holds on to the first engine's parent or loaders:
        // the name would not be Loader_0 again, or the pool would hold more than one.
        testkit::TestEngine engine;
        engine.MakeScene();
        ILoader* loader = LoadersFactory::Instance().GetLoader();
        ASSERT_NE(nullptr, loader);
        EXPECT_EQ("Loader_0", ObjectOf(loader)->Name());
        EXPECT_EQ(GameObject::Find(LoadersFactory::LoadersParentName)->GetTransform(),
                  LoadersFactory::Instance().LoadersParent());
        EXPECT_EQ(1u, LoadersFactory::Instance().Loaders().size());
        engine.Frames(2);
    }
}

}  // namespace
