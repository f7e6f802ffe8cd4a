/*
 * Checks helpers that measure between transforms, set or reset their placement, search the
 * hierarchy and change parents. The fixture opens a scene before each test, because Make creates
 * real game objects in it. Parents with an offset, scale or rotation are used so that local and
 * world results differ and a setter working in the wrong space is noticed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/GameObject.h"
#include "library/scene/TransformExtensions.h"
#include "library/scene/TransformHelper.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::TransformExtensions;
using library::TransformHelper;
using Space = library::TransformExtensions::Space;

namespace {

// Compares each component within 1e-4, for results that went through rotation or parent scaling
// and may carry rounding.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class TransformExtensionsTest : public ::testing::Test {
protected:
    TransformExtensionsTest() { engine.MakeScene(); }
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->GetTransform();
    }
    testkit::TestEngine engine;
};

TEST_F(TransformExtensionsTest, DistanceAndDirection) {
    Transform* from = Make("from");
    Transform* to = Make("to");
    // The offset is (3, 4, 0), so the distance is 5 and the unit direction (3/5, 4/5, 0).
    from->SetPosition({1, 1, 0});
    to->SetPosition({4, 5, 0});
    EXPECT_FLOAT_EQ(5.0f, TransformExtensions::GetDistanceTo(from, to));
    EXPECT_TRUE(Near({0.6f, 0.8f, 0}, TransformExtensions::GetDirectionTo(from, to)));
    // A zero offset has no length to divide by, so a zero vector is expected instead of NaN.
    to->SetPosition({1, 1, 0});
    EXPECT_EQ(glm::vec3(0.0f), TransformExtensions::GetDirectionTo(from, to))
        << "no direction between two objects at one place";
}

TEST_F(TransformExtensionsTest, CheckSideToTurnsTheSideWithTheTransform) {
    Transform* turned = Make("turned");
    turned->SetPosition({10, 10, 0});
    turned->SetEulerAngles({0, 0, 90});  // its right now points up
    struct Case {
        glm::vec3 target;
        bool onSide;
    };
    // The turned side points along +y from (10, 10), so only the target's height matters: (12,
    // 10.1) is 0.1 above and passes, while (30, 9.9) is 0.1 below and fails although it lies far
    // to the right.
    for (Case c : {Case{{10, 20, 0}, true}, Case{{12, 10.1f, 0}, true}, Case{{10, 0, 0}, false},
                   Case{{30, 9.9f, 0}, false}}) {
        EXPECT_EQ(c.onSide, TransformExtensions::CheckSideTo(turned, {1, 0, 0}, c.target))
            << c.target.x << "," << c.target.y;
    }
    Transform* plain = Make("plain");
    // The offset (0, 5, 0) is perpendicular to the side, so the dot product is exactly 0.
    EXPECT_TRUE(TransformExtensions::CheckSideTo(plain, {1, 0, 0}, {0, 5, 0}))
        << "the boundary belongs to the side";
}

TEST_F(TransformExtensionsTest, SettersWorkInTheirSpace) {
    Transform* parent = Make("parent");
    parent->SetPosition({100, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({1, 2, 3});

    // Only local x changes. With the parent at x 100 and scale 2, the child's world position
    // becomes (100 + 2*5, 2*2, 2*3) = (110, 4, 6), which the next steps start from.
    TransformExtensions::SetPosition_X(child, 5, Space::Self);
    EXPECT_EQ(glm::vec3(5, 2, 3), child->LocalPosition());
    TransformExtensions::SetPosition_Y(child, 50, Space::World);
    EXPECT_TRUE(Near({110, 50, 6}, child->Position()));
    TransformExtensions::SetPosition_Z(child, 0, Space::World);
    EXPECT_TRUE(Near({110, 50, 0}, child->Position()));

    // The parent is rotated so that ResetGlobal must cancel its rotation as well as its offset.
    parent->SetEulerAngles({0, 0, 45});
    TransformExtensions::ResetGlobal(child);
    EXPECT_TRUE(Near(glm::vec3(0.0f), child->Position()));
    EXPECT_TRUE(Near(glm::vec3(0.0f), glm::eulerAngles(child->Rotation())));
    // The reset scale is the local one; the parent's factor of 2 still applies on top.
    EXPECT_EQ(glm::vec3(1.0f), child->LocalScale());

    // Gives every local value something to clear, so ResetLocal cannot pass by doing nothing.
    TransformExtensions::SetLocal(child, {1, 1, 1}, glm::vec3(0, 0, 90), {3, 3, 3});
    TransformExtensions::ResetLocal(child);
    EXPECT_EQ(glm::vec3(0.0f), child->LocalPosition());
    EXPECT_TRUE(Near(glm::vec3(0.0f), child->LocalEulerAngles()));
    EXPECT_EQ(glm::vec3(1.0f), child->LocalScale());

    TransformExtensions::SetGlobal(child, {7, 8, 9}, glm::vec3(0, 0, 10), {4, 4, 4});
    EXPECT_TRUE(Near({7, 8, 9}, child->Position()));
    EXPECT_NEAR(10.0f, child->EulerAngles().z, 1e-3f);
    EXPECT_EQ(glm::vec3(4.0f), child->LocalScale());
    // A null transform must be tolerated; the check is simply that the call returns.
    TransformExtensions::SetPosition_X(nullptr, 1, Space::World);
}

TEST_F(TransformExtensionsTest, FindChildRecursiveSearchesEachSubtreeBeforeTheNextSibling) {
    // root ─ a ─ x ─ target(deep)
    //      └ target(shallow)
    //      └ b(named like its child) ─ b
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* x = Make("x", a);
    Transform* deep = Make("target", x);
    Make("target", root);
    Transform* b = Make("b", root);
    Make("b", b);

    // The search goes down through a and x before it looks at the root's second child, so the
    // deeper target wins over the shallow one.
    EXPECT_EQ(deep, TransformExtensions::FindChildRecursive(root, "target"));
    // A node is compared before its own children, so the outer b is returned.
    EXPECT_EQ(b, TransformExtensions::FindChildRecursive(root, "b"));
    EXPECT_EQ(x, TransformExtensions::FindChildRecursive(a, "x"));
    // The starting transform itself is not a candidate, only what lies below it.
    EXPECT_EQ(nullptr, TransformExtensions::FindChildRecursive(root, "root"));
    EXPECT_EQ(nullptr, TransformExtensions::FindChildRecursive(nullptr, "a"));
}

TEST_F(TransformExtensionsTest, TransformHelperSetParentNeedsBoth) {
    Transform* parent = Make("parent");
    parent->SetPosition({10, 0, 0});
    Transform* child = Make("child");
    child->SetPosition({3, 0, 0});
    TransformHelper::SetParent(child, nullptr);
    // The cast gives the null argument a pointer type, which a bare nullptr lacks.
    TransformHelper::SetParent(static_cast<Transform*>(nullptr), parent);
    EXPECT_EQ(0u, parent->ChildCount());
    TransformHelper::SetParent(child, parent);
    EXPECT_EQ(parent, child->Parent());
    // To stay at world x 3 under a parent at x 10, the child's local x has to become -7.
    EXPECT_TRUE(Near({3, 0, 0}, child->Position())) << "the world placement is kept";
}

}  // namespace
