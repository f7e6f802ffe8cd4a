/*
 * Checks that SendEvent reaches subscribed handlers with their argument and accepts an event
 * without any, and that the two resets put a transform back relative to its parent or to the
 * world.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "library/timers/TimersHelper.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::TimersHelper;

namespace {

TEST(TimersHelperTest, SendEventRaisesOnlyListsWithHandlers) {
    Event<> empty;
    Event<> ping;
    Event<float> value;
    int pings = 0;
    float received = 0.0f;
    ping.Subscribe([&pings] { ++pings; });
    value.Subscribe([&received](float v) { received = v; });
    // Nothing is checked after this call: it passes by returning.
    TimersHelper::SendEvent(empty);
    TimersHelper::SendEvent(ping);
    TimersHelper::SendEvent(value, 0.25f);
    EXPECT_EQ(pings, 1);
    EXPECT_FLOAT_EQ(received, 0.25f);
}

TEST(TimersHelperTest, ResetsPlaceTheTransformLocallyOrInTheWorld) {
    testkit::TestEngine engine;
    engine.MakeScene();
    GameObject* parent = GameObject::Create("Parent");
    // Moved, scaled and turned, so that local and world values of the child differ.
    parent->GetTransform()->SetPosition({100, 50, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    GameObject* child = GameObject::Create("Child", parent->GetTransform());

    auto scatter = [child] {
        child->GetTransform()->SetLocalPosition({5, 6, 7});
        child->GetTransform()->SetLocalEulerAngles({0, 0, 45});
        child->GetTransform()->SetLocalScale({3, 3, 3});
    };
    scatter();
    TimersHelper::ResetLocal(child->GetTransform());
    EXPECT_EQ(child->GetTransform()->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(child->GetTransform()->LocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(child->GetTransform()->LocalEulerAngles().z, 0.0f, 1e-3f);
    // A local position of zero puts the child where its parent is, at x = 100.
    EXPECT_NEAR(child->GetTransform()->Position().x, 100.0f, 1e-3f);

    // Scattered again, or the scale check below would pass on what ResetLocal left.
    scatter();
    TimersHelper::ResetGlobal(child->GetTransform());
    EXPECT_NEAR(glm::length(child->GetTransform()->Position()), 0.0f, 1e-3f);
    EXPECT_NEAR(child->GetTransform()->EulerAngles().z, 0.0f, 1e-3f);
    // Only the local scale becomes 1; the parent's scale of 2 still applies in the world.
    EXPECT_EQ(child->GetTransform()->LocalScale(), glm::vec3(1.0f));

    TimersHelper::ResetLocal(nullptr);  // ignored
}

}  // namespace
