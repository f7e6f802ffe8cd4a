/*
 * Checks transform arithmetic and hierarchy rules: local placement carried up to world space and
 * back, Euler angles, reparenting, sibling order and rectangle anchoring. Expected values are
 * worked by hand or come from a chain of Placement steps that mirrors the object hierarchy without
 * using the engine's transforms. The fixture makes a scene before each test body, and most
 * positions are compared through Near, since rotations leave small rounding errors.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "testkit/TestEngine.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(const glm::vec3& expected, const glm::vec3& actual) {
    // The tolerance is absolute and applies to each component. Near 1000 neighbouring floats lie
    // about 0.00006 apart, so 0.001 leaves room for several rounding steps.
    if (glm::all(glm::epsilonEqual(expected, actual, 1e-3f))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << ") got ("
           << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class TransformTest : public ::testing::Test {
protected:
    // Members are constructed before the constructor body runs, so engine is ready here although
    // it is declared below.
    TransformTest() { engine.MakeScene(); }
    testkit::TestEngine engine;
};

TEST_F(TransformTest, WorldFollowsParentPositionRotationAndScale) {
    auto* parent = GameObject::Create("Parent")->GetTransform();
    auto* child = GameObject::Create("Child", parent)->GetTransform();
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    child->SetLocalPosition({10, 0, 0});
    // The child's (10, 0) is doubled to (20, 0), turned 90 degrees to (0, 20), then moved by (100,
    // 0) to (100, 20).
    EXPECT_TRUE(Near({100, 20, 0}, child->Position()));
    EXPECT_TRUE(Near({2, 2, 1}, child->LossyScale()));
    EXPECT_TRUE(Near({0, 0, 90}, child->EulerAngles()));
    // Backwards: (100, 40) less the parent's position is (0, 40), turned back (40, 0), halved (20,
    // 0). Taking off the child's own offset of 10 leaves (10, 0).
    EXPECT_TRUE(Near({10, 0, 0}, child->InverseTransformPoint({100, 40, 0})));

    // SetPosition takes a world position and stores it in the parent's space, so the same steps
    // stop at (20, 0), before the child's offset is taken off.
    child->SetPosition({100, 40, 0});
    EXPECT_TRUE(Near({20, 0, 0}, child->LocalPosition()));
}

// One level of a hierarchy, applied by hand: scale, then rotate, then move.
struct Placement {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;

    glm::vec3 ToParent(const glm::vec3& point) const {
        return position + rotation * (scale * point);
    }
    // Undoes ToParent in reverse order: the move, then the turn, then the scale. No scale
    // component may be zero, because the last step divides by it.
    glm::vec3 FromParent(const glm::vec3& point) const {
        return (glm::inverse(rotation) * (point - position)) / scale;
    }
};

// angleAxis needs an axis of unit length, so callers may pass one such as (1, 2, 3) as it is, but
// not a zero vector.
glm::quat Turn(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

TEST_F(TransformTest, InverseTransformPointUndoesANestedPlacement) {
    // Outermost first: tilted rotations, non-uniform and negative scales.
    const std::vector<Placement> chain{
        {{100, -40, 5}, Turn(30, {0, 0, 1}), {2, 3, 1}},
        {{-7, 12, 0}, Turn(50, {1, 2, 3}), {-1, 0.5f, 2}},
        {{3, 0, -2}, Turn(-120, {0, 1, 0}), {1.5f, -2, -1}},
    };
    // A null parent makes the first object a root; after that, each object becomes the parent of
    // the next.
    Transform* parent = nullptr;
    for (const Placement& placement : chain) {
        parent = GameObject::Create("Level", parent)->GetTransform();
        parent->SetLocalPosition(placement.position);
        parent->SetLocalRotation(placement.rotation);
        parent->SetLocalScale(placement.scale);
    }
    Transform* innermost = parent;
    // A point in the innermost space passes through the nearest level first, so the chain is
    // walked from its back; toLocal walks it from the front. Going level by level matters because
    // turns between uneven scales produce a shear, which no single position, rotation and scale
    // can express.
    auto toWorld = [&](glm::vec3 point) {
        for (auto level = chain.rbegin(); level != chain.rend(); ++level)
            point = level->ToParent(point);
        return point;
    };
    auto toLocal = [&](glm::vec3 point) {
        for (const Placement& level : chain) point = level.FromParent(point);
        return point;
    };

    for (glm::vec3 point : {glm::vec3(1, 0, 0), glm::vec3(0, -4, 2), glm::vec3(10, 20, -30),
                            glm::vec3(-0.5f, 0.25f, 8)}) {
        SCOPED_TRACE(::testing::Message()
                     << "local point (" << point.x << ", " << point.y << ", " << point.z << ")");
        glm::vec3 world = toWorld(point);
        EXPECT_TRUE(Near(world, innermost->TransformPoint(point)));
        // The round trip below could pass with matching mistakes in both directions, so each
        // direction is also held against the hand-applied chain.
        EXPECT_TRUE(Near(point, innermost->InverseTransformPoint(world)));
        EXPECT_TRUE(
            Near(point, innermost->InverseTransformPoint(innermost->TransformPoint(point))));
        // The same point read as a world point, away from the object.
        EXPECT_TRUE(Near(toLocal(point), innermost->InverseTransformPoint(point)));
    }
}

TEST_F(TransformTest, InverseTransformPointOfAKnownPoint) {
    // Parent: at (100, 0, 0), doubled. Child: at (5, -3, 0) in the parent, a quarter turn
    // anticlockwise, x mirrored and doubled, y halved.
    auto* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("Child", parent)->GetTransform();
    child->SetLocalPosition({5, -3, 0});
    child->SetLocalEulerAngles({0, 0, 90});
    child->SetLocalScale({-2, 0.5f, 1});
    struct Case {
        glm::vec3 world;
        glm::vec3 local;
    };
    // (108, -6): (4, -3) in the parent, (-1, 0) from the child, (0, 1) before the turn.
    // (110, 2): (5, 1) in the parent, (0, 4) from the child, (4, 0) before the turn.
    for (Case c : {Case{{108, -6, 0}, {0, 2, 0}}, Case{{110, 2, 0}, {-2, 0, 0}},
                   Case{{110, -6, 0}, {0, 0, 0}}, Case{{110, -6, 3}, {0, 0, 1.5f}}}) {
        // The last step divides by the child's scale: (0, 1) over (-2, 0.5) is (0, 2), and (4, 0)
        // becomes (-2, 0). The third case is the child's own origin, 100 + 2 * 5 and 2 * -3. In
        // the fourth, a depth of 3 is halved by the parent's scale to 1.5.
        EXPECT_TRUE(Near(c.local, child->InverseTransformPoint(c.world)));
        EXPECT_TRUE(Near(c.world, child->TransformPoint(c.local)));
    }
}

TEST_F(TransformTest, HalfTurnAboutYMirrorsX) {
    auto* t = GameObject::Create("Mirror")->GetTransform();
    t->SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Near({-1, 0, 0}, t->TransformPoint({1, 0, 0})));
    EXPECT_TRUE(Near({0, 1, 0}, t->TransformPoint({0, 1, 0})));
    t->SetLocalScale({-1, 1, 1});
    // Scale comes before rotation: x goes from 1 to -1 by the mirror, and the half turn brings it
    // back to 1.
    EXPECT_TRUE(Near({1, 0, 0}, t->TransformPoint({1, 0, 0})));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    for (glm::vec3 angles :
         {glm::vec3(0, 0, 45), glm::vec3(30, 0, 0), glm::vec3(0, 270, 0), glm::vec3(10, 20, 30)}) {
        auto rotation = QuaternionFromEuler(angles);
        // Different angle triples can describe the same rotation, so the form matters too: 270 has
        // to come back as 270 and not as -90.
        EXPECT_TRUE(Near(angles, EulerFromQuaternion(rotation)));
    }
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPlacement) {
    auto* a = GameObject::Create("A")->GetTransform();
    auto* b = GameObject::Create("B")->GetTransform();
    a->SetLocalPosition({50, 50, 0});
    b->SetLocalPosition({10, 20, 0});
    b->SetLocalScale({3, 3, 3});
    a->SetLocalScale({2, 2, 2});

    b->SetParent(a, true);
    EXPECT_TRUE(Near({10, 20, 0}, b->Position()));
    EXPECT_TRUE(Near({3, 3, 3}, b->LossyScale()));
    // Keeping the world placement means solving for the local one: (10 - 50) / 2 = -20 and (20 -
    // 50) / 2 = -15.
    EXPECT_TRUE(Near({-20, -15, 0}, b->LocalPosition()));

    // Detaching with the world placement kept restores the local position (10, 20). Attaching
    // without keeping it then leaves those numbers alone and lets the object move: 50 + 2 * 10 =
    // 70 and 50 + 2 * 20 = 90.
    b->SetParent(nullptr, true);
    b->SetParent(a, false);
    EXPECT_TRUE(Near({10, 20, 0}, b->LocalPosition()));
    EXPECT_TRUE(Near({70, 90, 0}, b->Position()));

    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(nullptr, a->Parent());
    EXPECT_EQ(1, engine.Logs().Count("descendant", LogLevel::Error));
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    auto* root = GameObject::Create("Root")->GetTransform();
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, root);
    GameObject::Create("deep", root->Find("b"));
    // From a, b, c this gives c, a, b; sending a to the end then gives c, b, a.
    root->Find("c")->SetAsFirstSibling();
    root->Find("a")->SetAsLastSibling();
    std::string order;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        order += root->GetChild(i)->GetGameObject()->Name();
    EXPECT_EQ("cba", order);
    EXPECT_EQ(1u, root->Find("b")->GetSiblingIndex());
    // Find accepts a path with slashes and returns null when a part is missing. This is an ASSERT
    // because the result is dereferenced below.
    ASSERT_NE(nullptr, root->Find("b/deep"));
    EXPECT_EQ(nullptr, root->Find("b/missing"));
    EXPECT_TRUE(root->Find("b/deep")->IsChildOf(root));
}

TEST_F(TransformTest, RectanglesAnchorOnTheirParent) {
    auto* canvas = GameObject::CreateUI("Canvas");
    auto* canvasRect = static_cast<RectTransform*>(canvas->GetTransform());
    canvasRect->sizeDelta = {1920, 1080};
    // With its pivot at the lower left, the canvas covers (0, 0) to (1920, 1080), so positions
    // inside it are also world positions.
    canvasRect->pivot = {0, 0};
    auto* corner = GameObject::CreateUI("Corner", canvasRect);
    auto* rect = static_cast<RectTransform*>(corner->GetTransform());
    rect->anchorMin = rect->anchorMax = {1, 1};  // top-right
    rect->pivot = {1, 1};
    rect->sizeDelta = {200, 100};
    rect->anchoredPosition = {-20, -20};
    auto corners = rect->WorldCorners();
    // The anchor is (1920, 1080), and the offset puts the pivot, here the top-right corner, at
    // (1900, 1060). Subtracting the size of 200 by 100 gives the bottom-left corner, (1700, 960).
    EXPECT_TRUE(Near({1700, 960, 0}, corners[0]));
    EXPECT_TRUE(Near({1900, 1060, 0}, corners[2]));
    EXPECT_TRUE(rect->ContainsWorldPoint({1800, 1000}));
    EXPECT_FALSE(rect->ContainsWorldPoint({1650, 1000}));

    auto* fill =
        static_cast<RectTransform*>(GameObject::CreateUI("Fill", canvasRect)->GetTransform());
    fill->Stretch();
    EXPECT_EQ(glm::vec2(1920, 1080), fill->Size());
    // The stretched rectangle is centred on (960, 540), so moving it to (970, 550) shows up as an
    // anchored offset of (10, 10).
    fill->SetPosition({970, 550, 0});
    EXPECT_EQ(glm::vec2(10, 10), fill->anchoredPosition);
}

}  // namespace
