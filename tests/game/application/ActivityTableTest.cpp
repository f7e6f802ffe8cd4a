/*
 * Checks how a table of numbered activities becomes a scene registry: what is listed, what is
 * filled with placeholders and what is refused. Marked makes builders that leave a named object
 * behind, and Built loads a scene and looks for that name, so a test can tell which builder was
 * used. Each test starts its log capture before the registry is made, since the errors are logged
 * during that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameActivities.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "game/activity/PlaceholderActivity.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/GameScenes.h"
#include "testkit/LogCapture.h"
#include "testkit/TestEngine.h"

namespace {

// Builds the scene of that name and tells what it holds: "placeholder" for a placeholder
// activity, else the builder's mark.
std::string Built(engine::SceneRegistry registry, const std::string& name) {
    // The registry is a copy of the caller's and each call has its own engine, so one registry can
    // be built from repeatedly without objects of an earlier scene being found.
    testkit::TestEngine engine(std::move(registry));
    engine::Scene* scene = engine->Scenes().LoadScene(name, engine::LoadSceneMode::Additive);
    if (!scene) return "nothing";
    if (!engine::FindObjectsOfType<game::PlaceholderActivity>(true).empty()) return "placeholder";
    for (const char* mark : {"first", "second"}) {
        if (engine::GameObject::Find(mark)) return mark;
    }
    // A scene with neither placeholder nor mark ends up here, which is what a real activity gives.
    return "other";
}

engine::SceneBuilder Marked(const char* mark) {
    // The builder keeps only the pointer, so the mark must outlive it; the tests pass string
    // literals, which do.
    return [mark](engine::Scene&) { engine::GameObject::Create(mark); };
}

TEST(ActivityTableTest, TableActivitiesAreBuiltAndOnlyTheMissingNumbersGetPlaceholders) {
    testkit::LogCapture logs;
    engine::SceneRegistry registry = game::CreateSceneRegistry({{4, Marked("first")}});
    EXPECT_TRUE(registry.Contains("Application"));
    EXPECT_TRUE(registry.Contains("MainMenu"));
    for (int number = 1; number <= game::ApplicationRoot::MAX_ACTIVITIES_COUNT; ++number) {
        EXPECT_TRUE(registry.Contains(std::to_string(number))) << number;
    }
    // One past the last number: the registry stops at the end of the game's range.
    EXPECT_FALSE(registry.Contains("21"));
    EXPECT_EQ("first", Built(registry, "4"));
    EXPECT_EQ("placeholder", Built(registry, "5"));
}

TEST(ActivityTableTest, ANumberListedTwiceKeepsItsFirstSceneAndSaysSo) {
    testkit::LogCapture logs;
    engine::SceneRegistry registry =
        game::CreateSceneRegistry({{7, Marked("first")}, {7, Marked("second")}});
    EXPECT_EQ(1, logs.Count("scene '7' is registered twice", engine::LogLevel::Error));
    EXPECT_EQ("first", Built(registry, "7"));
}

TEST(ActivityTableTest, ANumberOutsideTheGameIsLeftOutWithAnError) {
    testkit::LogCapture logs;
    // The two numbers lie just outside either end of the range, and each must give its own error.
    engine::SceneRegistry registry =
        game::CreateSceneRegistry({{0, Marked("first")}, {21, Marked("second")}});
    EXPECT_EQ(2, logs.Count("there is no activity", engine::LogLevel::Error));
    EXPECT_FALSE(registry.Contains("0"));
    EXPECT_FALSE(registry.Contains("21"));
}

TEST(ActivityTableTest, TheGameTableHoldsTheRealActivitiesOnce) {
    testkit::LogCapture logs;
    engine::SceneRegistry registry = game::CreateSceneRegistry(game::GameActivities());
    EXPECT_EQ(0, logs.Count("registered twice"));
    EXPECT_EQ(0, logs.Count("there is no activity"));
    // Neither mark is used in the real table, so "other" means that a scene was built and it is no
    // placeholder.
    EXPECT_EQ("other", Built(registry, "3")) << "activity 3 is the rockets, not a placeholder";
}

}  // namespace
