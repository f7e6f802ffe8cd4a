#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/scripting/PlayScript.h"
#include "game/scripting/ScriptedSession.h"
#include "testkit/TestEngine.h"

// `follow` keeps a finger pressed on a handle and under whatever falls towards it.

namespace {

using engine::GameObject;
using Phase = engine::PointerEvent::Phase;

class FollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.MakeScene();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    GameObject* Box(const std::string& name, glm::vec2 centre) {
        GameObject* object = GameObject::CreateUI(name, canvas->GetTransform());
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->anchoredPosition = centre;
        rect->sizeDelta = {80.0f, 80.0f};
        return object;
    }
    static glm::vec2 Centre(GameObject* object) {
        glm::vec4 rect;
        EXPECT_TRUE(game::ScriptedSession::ScreenRect(object, rect)) << object->Name();
        return {rect.x + rect.z / 2, rect.y + rect.w / 2};
    }
    void Start(const std::string& line) {
        game::PlayScript script = game::PlayScript::Parse(line + "\n");
        ASSERT_EQ("", script.error);
        auto owned = std::make_unique<game::ScriptedSession>(engine.Get(), script, "follow.play");
        session = owned.get();
        engine->AddSystem(std::move(owned));
    }
    // Runs a frame and keeps the pointer changes the engine read in it.
    void Frame() {
        engine.Frames(1);
        for (const auto& event : engine::Input::PointerEvents()) seen.push_back(event);
    }

    testkit::TestEngine engine;
    GameObject* canvas = nullptr;
    game::ScriptedSession* session = nullptr;
    std::vector<engine::PointerEvent> seen;
};

TEST_F(FollowTest, TheFingerStaysAtItsHeightUnderTheLowestFallingObjectAboveIt) {
    GameObject* handle = Box("Basket", {300, 150});
    GameObject* high = Box("Egg_1", {1500, 900});
    GameObject* low = Box("Egg_2", {900, 600});
    Box("Egg_3", {100, 60});     // below the finger: already past it
    Box("Nest_1", {1200, 400});  // not followed: another name
    Box("Egg_4", {1700, 300})->SetActive(false);
    const glm::vec2 start = Centre(handle);
    Start("follow 1 Basket Egg_");

    for (int frame = 0; frame < 10; ++frame) Frame();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(Phase::Began, seen.front().phase);
    EXPECT_EQ(start, seen.front().position) << "it presses on the handle";
    ASSERT_EQ(Phase::Moved, seen.back().phase);
    EXPECT_FLOAT_EQ(Centre(low).x, seen.back().position.x) << "the lowest one above the finger";
    EXPECT_FLOAT_EQ(start.y, seen.back().position.y) << "the finger keeps its height";

    // The caught one goes; the finger moves under the next.
    low->SetActive(false);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(Centre(high).x, seen.back().position.x);

    // Nothing left above it: the finger stays where it is, still down.
    high->SetActive(false);
    const glm::vec2 last = seen.back().position;
    Frame();
    Frame();
    EXPECT_EQ(last, seen.back().position);
    EXPECT_NE(Phase::Ended, seen.back().phase);

    // After its time the finger lets go where it was, and the session ends having passed.
    for (int frame = 0; frame < 300 && !session->Finished(); ++frame) Frame();
    ASSERT_TRUE(session->Finished());
    EXPECT_FALSE(session->Failed());
    size_t releases = 0;
    for (const auto& event : seen) {
        if (event.phase == Phase::Ended) {
            ++releases;
            EXPECT_EQ(last, event.position);
        }
    }
    EXPECT_EQ(1u, releases);
}

TEST_F(FollowTest, AMissingHandleFailsTheSession) {
    Box("Egg_1", {900, 600});
    Start("follow 1 Basket Egg_");
    ASSERT_TRUE(engine.RunUntil([&] { return session->Finished(); }, 1.0));
    EXPECT_TRUE(session->Failed());
    EXPECT_TRUE(engine.Logs().Contains("no active object 'Basket'"));
}

}  // namespace
