/*
 * Checks 2D bodies, colliders, overlap queries and spring joints through what a game sees:
 * positions and velocities in world units, and log messages. Tests build objects with the
 * fixture's Box and Ball, advance the simulation with Steps and compare the result with
 * closed-form motion. Fifty steps make one second, and most falls are measured against
 * DropAfterSteps, which holds only for a body that starts from rest. Parameterised suites repeat a
 * check over scales or body types. Queries are often made without a step in between, so they must
 * reflect colliders as they are set at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DFixture.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/scene/Transform.h"

using namespace engine;
using physics_test::Physics2DFixture;

namespace {

// Seconds per physics step. DropAfterSteps and the step counts in the tests rely on it: 50 steps
// are one second.
constexpr float kStep = 0.02f;
constexpr float kGravity = 9.81f;

// Where a body that starts at rest is after n steps of Box2D's semi-implicit Euler
// integration: the velocity is updated before the position, so the drop is g·dt²·n(n+1)/2.
float DropAfterSteps(int n, float pixelsPerMetre) {
    // Ten steps at 100 px/m give 9.81 · 0.0004 · 55 · 100 = 21.58 px. The product starts with a
    // float, so n · (n + 1) is never computed as an integer and halving loses nothing.
    return kGravity * kStep * kStep * n * (n + 1) / 2.0f * pixelsPerMetre;
}

using Physics2DBodies = Physics2DFixture;

// Supplies the suffix of each parameterised test's name. GoogleTest accepts only letters, digits
// and underscores there, and the names within a suite must differ.
std::string BodyTypeName(const ::testing::TestParamInfo<RigidbodyType2D>& info) {
    switch (info.param) {
        case RigidbodyType2D::Dynamic: return "Dynamic";
        case RigidbodyType2D::Kinematic: return "Kinematic";
        case RigidbodyType2D::Static: return "Static";
    }
    return "Unknown";
}

TEST_F(Physics2DBodies, BoxFallsUnderGravityAndComesToRestOnAStaticFloor) {
    Box("Floor", {0, 0}, {1000, 100});  // top at y = 50
    GameObject* crate = Box("Crate", {0, 500}, {100, 100}, RigidbodyType2D::Dynamic);

    Steps(10);
    EXPECT_NEAR(500.0f - DropAfterSteps(10, 100), PositionOf(crate).y, 0.05f);
    EXPECT_FLOAT_EQ(0.0f, PositionOf(crate).x);

    // Falling the 400 px to the floor takes about 0.9 s, or 45 steps, so the rest of the time is
    // left for settling. The centre ends at floor top 50 plus half the crate's height, 50.
    Steps(150);
    // Resting on the floor's top, give or take the skin Box2D keeps around polygons.
    EXPECT_NEAR(100.0f, PositionOf(crate).y, 2.0f);
    EXPECT_NEAR(0.0f, PositionOf(crate).x, 0.5f);
    EXPECT_NEAR(0.0f, crate->GetComponent<Rigidbody2D>()->Velocity().y, 1.0f);
    EXPECT_NEAR(0.0f, crate->GetTransform()->EulerAngles().z, 0.1f);
}

class Physics2DPixelsPerMetre : public Physics2DFixture,
                                public ::testing::WithParamInterface<float> {};

TEST_P(Physics2DPixelsPerMetre, ABodyFallsHalfGTSquaredInTheFirstSecond) {
    float pixelsPerMetre = GetParam();
    // The scale is set before the ball is made, so its body is built at this scale from the start.
    Physics2D::SetPixelsPerMetre(pixelsPerMetre);
    GameObject* apple = Ball("Apple", {0, 0}, 20, RigidbodyType2D::Dynamic);

    Steps(50);  // one second

    float halfGTSquared = 0.5f * kGravity * pixelsPerMetre;  // 490.5 px at 100 px/m
    float fallen = -PositionOf(apple).y;
    // Discrete steps fall slightly further than the continuous formula: at 100 px/m 500.3 px
    // against 490.5, about 2 % more. Hence 3 % tolerance here and only 0.1 % against the stepped
    // sum below.
    EXPECT_NEAR(halfGTSquared, fallen, 0.03f * halfGTSquared);
    EXPECT_NEAR(DropAfterSteps(50, pixelsPerMetre), fallen, 0.001f * fallen);
    EXPECT_NEAR(-kGravity * pixelsPerMetre, apple->GetComponent<Rigidbody2D>()->Velocity().y,
                0.01f * kGravity * pixelsPerMetre);
}

INSTANTIATE_TEST_SUITE_P(Scales, Physics2DPixelsPerMetre, ::testing::Values(100.0f, 50.0f, 32.0f),
                         [](const auto& info) {
                             // The cast drops the decimals: to_string on the float itself would
                             // put a point in the name, which GoogleTest rejects.
                             return std::to_string(static_cast<int>(info.param)) + "PixelsPerMetre";
                         });

TEST_F(Physics2DBodies, ChangingPixelsPerMetreKeepsBodiesWhereTheyAreAndAsFast) {
    GameObject* cloud = Box("Cloud", {300, 400}, {100, 50}, RigidbodyType2D::Dynamic);
    auto* body = cloud->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetVelocity({100, 0});
    Steps(1);
    glm::vec2 before = PositionOf(cloud);

    Physics2D::SetPixelsPerMetre(25);
    EXPECT_FLOAT_EQ(25.0f, Physics2D::PixelsPerMetre());
    // 50 steps at 100 units per second cover 100 units, whatever the scale; a velocity left in the
    // old metres would show up as a different distance.
    Steps(50);

    EXPECT_NEAR(before.x + 100.0f, PositionOf(cloud).x, 0.5f);
    EXPECT_NEAR(before.y, PositionOf(cloud).y, 0.01f);
    EXPECT_NEAR(100.0f, body->Velocity().x, 0.01f);
    // The collider was rebuilt for the new scale: still 100 × 50 world units.
    EXPECT_EQ(cloud->GetComponent<Collider2D>(),
              Physics2D::OverlapPoint(PositionOf(cloud) + glm::vec2(45, 20)));
    // The box reaches 50 to the side and 25 up from its centre, so (45, 20) is inside and (0, 30)
    // is above it.
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint(PositionOf(cloud) + glm::vec2(0, 30)));

    // A scale that is not positive is refused with a log message, and the previous 25 stays in
    // force.
    Physics2D::SetPixelsPerMetre(-3);
    EXPECT_FLOAT_EQ(25.0f, Physics2D::PixelsPerMetre());
    EXPECT_TRUE(engine.Logs().Contains("Pixels per metre must be positive"));
}

class Physics2DBodyTypeSwitch : public Physics2DFixture,
                                public ::testing::WithParamInterface<RigidbodyType2D> {};

TEST_P(Physics2DBodyTypeSwitch, ADynamicBodySwitchedAwayFromDynamicStopsFalling) {
    GameObject* crate = Box("Crate", {0, 500}, {100, 100}, RigidbodyType2D::Dynamic);
    auto* body = crate->GetComponent<Rigidbody2D>();
    Steps(10);
    float heldAt = PositionOf(crate).y;
    // Makes sure the crate is really moving before the switch; ten steps bring it to about 478.4.
    ASSERT_LT(heldAt, 490.0f);

    body->SetBodyType(GetParam());
    Steps(20);
    EXPECT_FLOAT_EQ(heldAt, PositionOf(crate).y);
    EXPECT_EQ(glm::vec2(0.0f), body->Velocity());

    body->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(10);
    // The fall starts from rest again. Had the switch kept the old speed of about 196 px/s, the
    // crate would be some 39 px lower after these ten steps.
    EXPECT_NEAR(heldAt - DropAfterSteps(10, 100), PositionOf(crate).y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Types, Physics2DBodyTypeSwitch,
                         ::testing::Values(RigidbodyType2D::Kinematic, RigidbodyType2D::Static),
                         BodyTypeName);

TEST_F(Physics2DBodies, IsKinematicSwitchesBetweenKinematicAndDynamic) {
    auto* body =
        Box("Crate", {0, 0}, {10, 10}, RigidbodyType2D::Dynamic)->GetComponent<Rigidbody2D>();
    body->SetIsKinematic(true);
    EXPECT_EQ(RigidbodyType2D::Kinematic, body->BodyType());
    EXPECT_TRUE(body->IsKinematic());
    // Clearing the flag gives a Dynamic body, not a Static one.
    body->SetIsKinematic(false);
    EXPECT_EQ(RigidbodyType2D::Dynamic, body->BodyType());
}

class Physics2DVelocity : public Physics2DFixture,
                          public ::testing::WithParamInterface<RigidbodyType2D> {};

TEST_P(Physics2DVelocity, AVelocitySetByCodeMovesTheBodyInWorldUnitsPerSecond) {
    GameObject* boat = Box("Boat", {100, 200}, {80, 40}, GetParam());
    auto* body = boat->GetComponent<Rigidbody2D>();
    // Without gravity a dynamic body keeps the velocity it was given, so both body types can share
    // the same expectations.
    body->SetGravityScale(0);
    body->SetVelocity({200, -100});
    body->SetAngularVelocity(90);

    // One second moves the boat by the velocity itself: 100 + 200 = 300 and 200 - 100 = 100.
    // Angular velocity is in degrees per second, hence the 90° turn.
    Steps(50);

    EXPECT_NEAR(300.0f, PositionOf(boat).x, 0.5f);
    EXPECT_NEAR(100.0f, PositionOf(boat).y, 0.5f);
    EXPECT_NEAR(90.0f, boat->GetTransform()->EulerAngles().z, 0.5f);
    EXPECT_NEAR(200.0f, body->Velocity().x, 0.01f);
    EXPECT_NEAR(-100.0f, body->Velocity().y, 0.01f);
    EXPECT_NEAR(90.0f, body->AngularVelocity(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Types, Physics2DVelocity,
                         ::testing::Values(RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic),
                         BodyTypeName);

TEST_F(Physics2DBodies, GravityScaleZeroFloatsAndGravityCanBeTurned) {
    GameObject* balloon = Ball("Balloon", {0, 300}, 20, RigidbodyType2D::Dynamic);
    GameObject* stone = Ball("Stone", {200, 300}, 20, RigidbodyType2D::Dynamic);
    balloon->GetComponent<Rigidbody2D>()->SetGravityScale(0);

    Steps(25);
    EXPECT_FLOAT_EQ(300.0f, PositionOf(balloon).y);
    EXPECT_NEAR(300.0f - DropAfterSteps(25, 100), PositionOf(stone).y, 0.05f);

    Physics2D::SetGravity({kGravity, 0});
    EXPECT_EQ(glm::vec2(kGravity, 0), Physics2D::Gravity());
    // The stone is still falling from the first part. Stopping it lets DropAfterSteps apply along
    // x and keeps y unchanged.
    stone->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    float x = PositionOf(stone).x;
    float y = PositionOf(stone).y;
    Steps(10);
    EXPECT_NEAR(x + DropAfterSteps(10, 100), PositionOf(stone).x, 0.05f);
    EXPECT_FLOAT_EQ(y, PositionOf(stone).y);
}

TEST_F(Physics2DBodies, MovingATransformByCodeMovesItsBody) {
    GameObject* frog = Box("Frog", {0, 0}, {50, 50}, RigidbodyType2D::Dynamic);
    frog->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    // These steps come before the move, so the new position has to reach a body that has already
    // been simulated, and replace its old place.
    Steps(2);

    MoveTo(frog, {400, 250});
    frog->GetTransform()->SetEulerAngles({0, 0, 30});
    Steps(3);

    EXPECT_NEAR(400.0f, PositionOf(frog).x, 1e-3f);
    EXPECT_NEAR(250.0f, PositionOf(frog).y, 1e-3f);
    EXPECT_NEAR(30.0f, frog->GetTransform()->EulerAngles().z, 1e-3f);
    // The point lies 20 to the right of the new centre, within the box's half width of 25 even
    // when turned by 30°. The second query shows that no collider stayed behind at the origin.
    EXPECT_EQ(frog->GetComponent<Collider2D>(), Physics2D::OverlapPoint({420, 250}));
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({0, 0}));
}

TEST_F(Physics2DBodies, MirroredBodyKeepsItsMirrorWhileTurning) {
    GameObject* fish = Box("Fish", {0, 0}, {100, 20}, RigidbodyType2D::Kinematic);
    fish->GetComponent<BoxCollider2D>()->offset = {100, 0};  // the tail sticks out to the right
    fish->GetTransform()->SetEulerAngles({0, 180, 0});       // ... so, mirrored, to the left
    Steps(1);
    EXPECT_NE(nullptr, Physics2D::OverlapPoint({-100, 0}));
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({100, 0}));

    fish->GetComponent<Rigidbody2D>()->SetAngularVelocity(90);
    Steps(50);  // a quarter turn: the tail now points down

    // The half turn about y sends local right to (-1, 0), and the quarter turn about z takes that
    // on to (0, -1). Forward stays at z = -1; writing back only the z angle would lose the mirror
    // and leave the tail pointing up.
    glm::vec3 right = fish->GetTransform()->Rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(0.0f, right.x, 1e-3f);
    EXPECT_NEAR(-1.0f, right.y, 1e-3f);
    glm::vec3 forward = fish->GetTransform()->Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(-1.0f, forward.z, 1e-3f);  // still mirrored
    EXPECT_NE(nullptr, Physics2D::OverlapPoint({0, -100}));
}

TEST_F(Physics2DBodies, ChildCollidersBelongToTheNearestParentRigidbody) {
    Box("Floor", {0, 0}, {1000, 100});
    GameObject* cart = GameObject::Create("Cart");
    MoveTo(cart, {0, 300});
    auto* body = cart->AddComponent<Rigidbody2D>();
    // The wheel has a collider but no Rigidbody2D of its own, so its circle joins the cart's body
    // and alone gives it its mass of about 0.196 kg.
    GameObject* wheel = GameObject::Create("Wheel", cart->GetTransform());
    wheel->GetTransform()->SetLocalPosition({0, -50, 0});
    auto* circle = wheel->AddComponent<CircleCollider2D>();
    circle->radius = 25;

    EXPECT_EQ(body, circle->AttachedRigidbody());
    EXPECT_NEAR(3.14159f * 0.25f * 0.25f, body->Mass(), 1e-3f);  // kg: 1 per m², r = 0.25 m

    Steps(150);
    // Wheel resting on the floor: floor top 50 + radius 25 + the wheel's 50 below the cart.
    EXPECT_NEAR(125.0f, PositionOf(cart).y, 2.0f);
    // The wheel is carried by its parent, so its local position must not drift while the cart
    // falls.
    EXPECT_NEAR(0.0f, wheel->GetTransform()->LocalPosition().x, 1e-3f);
    EXPECT_NEAR(-50.0f, wheel->GetTransform()->LocalPosition().y, 1e-3f);
}

TEST_F(Physics2DBodies, SimulatedOffFreezesTheBodyAndHidesItFromQueries) {
    GameObject* crate = Box("Crate", {0, 500}, {100, 100}, RigidbodyType2D::Dynamic);
    auto* body = crate->GetComponent<Rigidbody2D>();
    body->SetSimulated(false);
    Steps(20);
    EXPECT_FLOAT_EQ(500.0f, PositionOf(crate).y);
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({0, 500}));

    body->SetSimulated(true);
    Steps(10);
    // The time spent switched off does not count: the crate falls as if it had just been released
    // from rest at 500.
    EXPECT_NEAR(500.0f - DropAfterSteps(10, 100), PositionOf(crate).y, 0.05f);
}

TEST_F(Physics2DBodies, ForcesAccelerateByForceOverMass) {
    // 100 × 100 px at 100 px/m is one square metre: one kilogram.
    GameObject* sled = Box("Sled", {0, 0}, {100, 100}, RigidbodyType2D::Dynamic);
    auto* body = sled->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    EXPECT_NEAR(1.0f, body->Mass(), 1e-4f);

    for (int i = 0; i < 50; ++i) {
        body->AddForce({300, 0});  // forces last one step
        Steps(1);
    }
    EXPECT_NEAR(300.0f, body->Velocity().x, 0.5f);  // 300 px/s² for one second

    body->SetVelocity({0, 0});
    // An upward push 50 units right of the centre gives a counterclockwise turn, which is
    // positive.
    body->AddForceAtPosition({0, 100},
                             PositionOf(sled) + glm::vec2(50, 0));  // off-centre: it turns
    Steps(1);
    EXPECT_GT(body->AngularVelocity(), 0.0f);
}

// Overlap queries

using Physics2DOverlap = Physics2DFixture;

TEST_F(Physics2DOverlap, FindsCollidersUnderAPointWithTheirWorldShape) {
    GameObject* plain = Box("Plain", {0, 0}, {100, 100});
    GameObject* wide = GameObject::Create("Wide");
    MoveTo(wide, {1000, 0});
    wide->GetTransform()->SetLocalScale({2, 1, 1});
    GameObject* inner = Box("Inner", {0, 0}, {100, 100});
    // With false the box keeps its local position and scale, so it lands at x = 1000 and inherits
    // the doubled width.
    inner->GetTransform()->SetParent(wide->GetTransform(), false);
    GameObject* diamond = Box("Diamond", {2000, 0}, {100, 100});
    diamond->GetTransform()->SetEulerAngles({0, 0, 45});
    GameObject* ring = Ball("Ring", {3000, 0}, 40);
    ring->GetComponent<CircleCollider2D>()->offset = {0, 100};

    struct Probe {
        glm::vec2 point;
        GameObject* expected;
    };
    // Each shape gets one point inside and one just outside. Inner is 200 wide, so 90 from its
    // centre still hits. Diamond reaches 70.7 along the axes, so 60 to the side is inside, but
    // (45, 45) is beyond its edge. Ring's circle sits 100 above its object, so the object's own
    // position misses.
    const Probe probes[] = {
        {{45, 45}, plain},    {{55, 0}, nullptr},    {{1090, 0}, inner},  {{1000, 60}, nullptr},
        {{2060, 0}, diamond}, {{2045, 45}, nullptr}, {{3000, 130}, ring}, {{3000, 0}, nullptr},
    };
    for (const Probe& probe : probes) {
        Collider2D* found = Physics2D::OverlapPoint(probe.point);
        EXPECT_EQ(probe.expected, found ? found->GetGameObject() : nullptr)
            << "at " << probe.point.x << ", " << probe.point.y;
    }

    // The new size counts at once, with no step between: the half width is now 150, so x = 140 is
    // inside and x = 160 is not.
    plain->GetComponent<BoxCollider2D>()->size = {300, 100};
    EXPECT_EQ(plain, Physics2D::OverlapPoint({140, 0})->GetGameObject());
    EXPECT_TRUE(plain->GetComponent<Collider2D>()->OverlapPoint({140, 0}));
    EXPECT_FALSE(plain->GetComponent<Collider2D>()->OverlapPoint({160, 0}));
}

TEST_F(Physics2DOverlap, AllFindsEveryColliderAndTheMaskFiltersLayers) {
    GameObject* first = Box("First", {0, 0}, {100, 100});
    GameObject* second = Ball("Second", {30, 0}, 50, RigidbodyType2D::Kinematic, true);
    second->SetLayer(5);
    Box("Far", {500, 0}, {100, 100});

    // Both shapes cover x = 20: the box ends at 50 and the ball spans -20 to 80. The single query
    // returns the same collider that the full list puts first.
    EXPECT_EQ(first->GetComponent<Collider2D>(), Physics2D::OverlapPoint({20, 0}));
    std::vector<Collider2D*> all = Physics2D::OverlapPointAll({20, 0});
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ(first, all[0]->GetGameObject());
    EXPECT_EQ(second, all[1]->GetGameObject());

    // The mask has one bit per layer, so 1 << 5 lets through only colliders on layer 5.
    std::vector<Collider2D*> layer5 = Physics2D::OverlapPointAll({20, 0}, 1 << 5);
    ASSERT_EQ(1u, layer5.size());
    EXPECT_EQ(second, layer5[0]->GetGameObject());
    // x = 250 lies in the gap between the ball's edge at 80 and the far box, which begins at 450.
    EXPECT_TRUE(Physics2D::OverlapPointAll({250, 0}).empty());
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({250, 0}));
}

TEST_F(Physics2DOverlap, ACollidersSizeOfZeroIsLoggedAndSurvived) {
    GameObject* flat = Box("Flat", {0, 0}, {0, 100});
    GameObject* popping = Box("Popping", {500, 0}, {100, 100});
    popping->GetTransform()->SetLocalScale({0, 0, 1});  // scaled in from nothing

    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({0, 40}));
    EXPECT_EQ(nullptr, Physics2D::OverlapPoint({520, 0}));
    Steps(2);
    // A size of zero is reported once, however many queries and steps meet it. A scale of zero is
    // not reported, as an object may pass through it while growing.
    EXPECT_EQ(1, engine.Logs().Count("BoxCollider2D on 'Flat' has size (0, 100)"));
    EXPECT_EQ(0, engine.Logs().Count("Popping"));

    popping->GetTransform()->SetLocalScale({1, 1, 1});
    // Once the scale is back the collider is found again, without a step.
    EXPECT_EQ(popping, Physics2D::OverlapPoint({520, 0})->GetGameObject());
    (void)flat;
}

// Springs

using Physics2DSpring = Physics2DFixture;

TEST_F(Physics2DSpring, PullsABodyBackToItsAnchorInTheWorld) {
    GameObject* bob = Ball("Bob", {300, 0}, 20, RigidbodyType2D::Dynamic);
    bob->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* spring = bob->AddComponent<SpringJoint2D>();
    spring->autoConfigureDistance = false;
    spring->distance = 0;
    // No connected body is set, so the anchor is a fixed point in the world, here the origin.
    spring->connectedAnchor = {0, 0};
    spring->frequency = 2;
    spring->dampingRatio = 1;

    // After 0.2 s the ball must have come at least 10 units closer; after 3 s in all it must have
    // settled near the anchor. A damping ratio of 1 is critical damping, which keeps it from
    // swinging for long.
    Steps(10);
    float early = PositionOf(bob).x;
    EXPECT_LT(early, 290.0f);
    Steps(140);
    EXPECT_NEAR(0.0f, glm::length(PositionOf(bob)), 5.0f);
}

TEST_F(Physics2DSpring, AutoConfiguredDistanceKeepsTheStartingLength) {
    GameObject* bob = Ball("Bob", {300, 0}, 20, RigidbodyType2D::Dynamic);
    bob->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* spring = bob->AddComponent<SpringJoint2D>();
    // The distance is left to be measured: 300 from ball to anchor. The spring then starts at its
    // rest length and has no reason to move the ball.
    spring->connectedAnchor = {0, 0};
    spring->frequency = 2;

    Steps(50);
    EXPECT_NEAR(300.0f, spring->distance, 0.01f);
    EXPECT_NEAR(300.0f, PositionOf(bob).x, 0.5f);
}

TEST_F(Physics2DSpring, PullsTwoBodiesToItsDistanceAndLetsGoWhenOneIsDestroyed) {
    GameObject* left = Ball("Left", {-200, 0}, 20, RigidbodyType2D::Dynamic);
    GameObject* right = Ball("Right", {200, 0}, 20, RigidbodyType2D::Dynamic);
    left->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    right->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* spring = left->AddComponent<SpringJoint2D>();
    spring->connectedBody = right->GetComponent<Rigidbody2D>();
    spring->autoConfigureDistance = false;
    spring->distance = 100;
    spring->frequency = 2;
    spring->dampingRatio = 1;

    Steps(150);
    EXPECT_NEAR(100.0f, PositionOf(right).x - PositionOf(left).x, 3.0f);
    // The pull is equal and opposite, so the midpoint stays at 0 and the balls end near -50 and
    // 50.
    EXPECT_NEAR(0.0f, PositionOf(right).x + PositionOf(left).x, 1.0f);  // equal masses

    GameObject::Destroy(right);
    left->GetComponent<Rigidbody2D>()->SetVelocity({-50, 0});
    Steps(50);
    // With gravity off and the other end gone, nothing may change the speed; a spring still
    // attached would slow the ball within this second.
    EXPECT_NEAR(-50.0f, left->GetComponent<Rigidbody2D>()->Velocity().x, 0.01f);
}

TEST_F(Physics2DSpring, WithoutARigidbodyItWarnsOnceAndDoesNothing) {
    // Box without a body type makes a collider with no Rigidbody2D, so the spring has nothing to
    // act on.
    GameObject* post = Box("Post", {0, 0}, {10, 10});
    post->AddComponent<SpringJoint2D>()->frequency = -1;
    Steps(5);
    // Five steps meet both problems again and again, yet each message may appear only once.
    EXPECT_EQ(1, engine.Logs().Count("SpringJoint2D on 'Post' needs a Rigidbody2D"));
    EXPECT_EQ(1, engine.Logs().Count("must not be negative"));
    EXPECT_FLOAT_EQ(0.0f, PositionOf(post).x);
}

}  // namespace
