/*
 * Checks which contact callbacks 2D physics delivers, to whom, and in what order. A test builds
 * boxes and balls through the fixture, attaches a recorder to each side, moves things or lets them
 * fall, runs an exact number of fixed steps and compares whole journals, so a missing, doubled or
 * misplaced callback fails alike. Trigger pairs, solid collisions, colliders that leave the world,
 * and handlers that destroy objects or throw are covered, mostly as tables of cases. Recorders
 * belong to their objects, so a test that destroys an object must not read its recorder
 * afterwards; it uses a copied journal instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DFixture.h"

using namespace engine;
using physics_test::ContactRecorder;
using physics_test::Physics2DFixture;

namespace {

using Journal = std::vector<std::string>;

// The object owns the recorder, so the pointer is good only while the object lives. The place in
// the component list matters too: a recorder added after another handler hears an event after that
// handler.
ContactRecorder* Listen(GameObject* object) { return object->AddComponent<ContactRecorder>(); }

// Trigger pairs moved by code. Box2D itself only reports pairs with a dynamic body in them.
struct TriggerCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::optional<RigidbodyType2D> mover;  // nullopt: a lone collider
    bool moverIsTrigger;
    std::optional<RigidbodyType2D> zone;
    bool zoneIsTrigger;
    // In this table a pair is reported when at least one side is a trigger and at least one side
    // has a rigidbody. A trigger over a lone collider with no body on either side stays silent,
    // and so do two kinematic bodies without a trigger.
    bool reported;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.name; }

class Physics2DTriggers : public Physics2DFixture,
                          public ::testing::WithParamInterface<TriggerCase> {};

// The zone covers -100 to 100 on both axes. At x = 600 the ball of radius 30 spans 570 to 630 and
// is clear of it; at x = 80 it spans 50 to 110 and overlaps the edge. Comparing the whole journal
// after each move also catches a second enter or an early exit.
TEST_P(Physics2DTriggers, EnterAndExitReachBothSidesOnceWhenCodeMovesAnObjectInAndOut) {
    const TriggerCase& c = GetParam();
    GameObject* zone = Box("Zone", {0, 0}, {200, 200}, c.zone, c.zoneIsTrigger);
    GameObject* mover = Ball("Mover", {600, 0}, 30, c.mover, c.moverIsTrigger);
    // A dynamic mover would otherwise fall away between the moves. Rows with a lone collider have
    // no body, hence the null check.
    if (auto* body = mover->GetComponent<Rigidbody2D>()) body->SetGravityScale(0);
    ContactRecorder* zoneEars = Listen(zone);
    ContactRecorder* moverEars = Listen(mover);
    // Steps taken while the two are apart: nothing may be heard before the move, or the later
    // comparisons would mean nothing.
    Steps(3);
    ASSERT_EQ(Journal{}, zoneEars->journal);

    MoveTo(mover, {80, 0});
    // One step must be enough for the enter to arrive, and one for the exit further down.
    Steps(1);
    Journal entered = c.reported ? Journal{"TriggerEnter Mover"} : Journal{};
    EXPECT_EQ(entered, zoneEars->journal);
    EXPECT_EQ(c.reported ? Journal{"TriggerEnter Zone"} : Journal{}, moverEars->journal);

    Steps(5);  // staying inside says nothing more
    MoveTo(mover, {40, 30});
    Steps(5);
    EXPECT_EQ(entered, zoneEars->journal);

    MoveTo(mover, {600, 0});
    Steps(1);
    Journal both = c.reported ? Journal{"TriggerEnter Mover", "TriggerExit Mover"} : Journal{};
    EXPECT_EQ(both, zoneEars->journal);
    Journal moverBoth = c.reported ? Journal{"TriggerEnter Zone", "TriggerExit Zone"} : Journal{};
    EXPECT_EQ(moverBoth, moverEars->journal);
    EXPECT_FLOAT_EQ(600.0f, PositionOf(mover).x);  // a trigger pushes nothing
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Physics2DTriggers,
    ::testing::Values(TriggerCase{"DynamicBodyIntoStaticTrigger", RigidbodyType2D::Dynamic, false,
                                  std::nullopt, true, true},
                      TriggerCase{"KinematicTriggerOverKinematicBody", RigidbodyType2D::Kinematic,
                                  true, RigidbodyType2D::Kinematic, false, true},
                      TriggerCase{"KinematicBodyIntoStaticTrigger", RigidbodyType2D::Kinematic,
                                  false, std::nullopt, true, true},
                      TriggerCase{"KinematicBodyIntoStaticRigidbodyTrigger",
                                  RigidbodyType2D::Kinematic, false, RigidbodyType2D::Static, true,
                                  true},
                      TriggerCase{"KinematicTriggerOverLoneCollider", RigidbodyType2D::Kinematic,
                                  true, std::nullopt, false, true},
                      TriggerCase{"StaticTriggerOverLoneCollider", std::nullopt, true, std::nullopt,
                                  false, false},
                      TriggerCase{"KinematicBodiesWithoutTrigger", RigidbodyType2D::Kinematic,
                                  false, RigidbodyType2D::Kinematic, false, false}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

using Physics2DContacts = Physics2DFixture;

// The cloud spans -50 to 50 in height and the drop starts at 300, so in its fall it passes through
// the whole trigger. The last check shows that it really came out below and was not held up.
TEST_F(Physics2DContacts, ABodyFallingThroughAStaticTriggerEntersThenLeaves) {
    GameObject* cloud = Box("Cloud", {0, 0}, {400, 100}, std::nullopt, true);
    GameObject* raindrop = Ball("Raindrop", {0, 300}, 10, RigidbodyType2D::Dynamic);
    ContactRecorder* cloudEars = Listen(cloud);
    ContactRecorder* dropEars = Listen(raindrop);

    Steps(100);

    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Journal{"TriggerEnter Raindrop", "TriggerExit Raindrop"}), cloudEars->journal);
    EXPECT_EQ((Journal{"TriggerEnter Cloud", "TriggerExit Cloud"}), dropEars->journal);
    EXPECT_LT(PositionOf(raindrop).y, -200.0f);
}

// The pair changes hands twice, from Box2D to the physics' own overlap test and back, while the
// apple lies still at the basket's centre. Neither handover may show up in the journal.
TEST_F(Physics2DContacts, SwitchingTheBodyTypeInsideATriggerNeitherExitsNorEntersAgain) {
    GameObject* basket = Box("Basket", {0, 0}, {200, 200}, std::nullopt, true);
    GameObject* apple = Ball("Apple", {0, 0}, 20, RigidbodyType2D::Dynamic);
    // Without this the apple would fall while it is dynamic and could leave the basket, which
    // would be a real exit.
    apple->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ContactRecorder* ears = Listen(basket);
    Steps(2);
    ASSERT_EQ(Journal{"TriggerEnter Apple"}, ears->journal);

    // Box2D drops the contact here and the physics' own overlap test takes the pair over.
    apple->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Steps(3);
    // Box2D sees a dynamic body again and begins a contact of its own; since the pair is already
    // known as entered, no second enter may follow.
    apple->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(3);
    EXPECT_EQ(Journal{"TriggerEnter Apple"}, ears->journal);
}

// A ball meets a surface either falling on it or thrown at it; either may be made first,
// which decides the order Box2D sees them in.
struct CollisionCase {
    const char* name;
    // Decides whether the surface is created before or after the ball. The normals must come out
    // the same either way.
    bool surfaceFirst;
    glm::vec2 ballStart;
    // Zero means that the ball falls by gravity; any other value means that it is thrown and
    // gravity is switched off for it.
    glm::vec2 ballVelocity;
    glm::vec2 ballNormal;  // as the ball hears it: from the surface towards the ball
};
void PrintTo(const CollisionCase& c, std::ostream* out) { *out << c.name; }

class Physics2DCollisions : public Physics2DFixture,
                            public ::testing::WithParamInterface<CollisionCase> {};

// Each side must name the other and get the normal that points towards itself, so the surface's
// normal is the ball's with its sign turned. The rows vary the side that is hit and the order of
// creation.
TEST_P(Physics2DCollisions, TheTwoSidesHearOppositeNormalsAndEachOther) {
    const CollisionCase& c = GetParam();
    GameObject* surface = nullptr;
    GameObject* ball = nullptr;
    // Wrapped in a lambda so that it can run either before or after the ball is made.
    auto makeSurface = [&] {
        surface = Box("Surface", {0, 0}, {200, 200}, RigidbodyType2D::Static);
    };
    if (c.surfaceFirst) makeSurface();
    ball = Ball("Ball", c.ballStart, 25, RigidbodyType2D::Dynamic);
    if (!c.surfaceFirst) makeSurface();
    auto* ballBody = ball->GetComponent<Rigidbody2D>();
    ballBody->SetVelocity(c.ballVelocity);
    // A thrown ball has to fly level to hit the side of the box squarely; gravity would bend its
    // path and tilt the expected normal.
    if (c.ballVelocity != glm::vec2(0.0f)) ballBody->SetGravityScale(0);
    ContactRecorder* ballEars = Listen(ball);
    ContactRecorder* surfaceEars = Listen(surface);

    // The ball arrives after a different number of steps in each case, so the test waits for the
    // first callback and gives up at the limit. In every row the gap to close is 300 - 100 - 25 =
    // 175 units.
    ASSERT_TRUE(engine.RunUntil([&] { return !ballEars->journal.empty(); }, 3.0));
    // One more step, so that an enter repeated while the two touch would show in the journals.
    Steps(1);

    EXPECT_EQ(Journal{"CollisionEnter Surface"}, ballEars->journal);
    EXPECT_EQ(Journal{"CollisionEnter Ball"}, surfaceEars->journal);
    const Collision2D& heard = ballEars->lastEnter;
    EXPECT_NEAR(c.ballNormal.x, heard.normal.x, 1e-3f);
    EXPECT_NEAR(c.ballNormal.y, heard.normal.y, 1e-3f);
    EXPECT_NEAR(-c.ballNormal.x, surfaceEars->lastEnter.normal.x, 1e-3f);
    EXPECT_NEAR(-c.ballNormal.y, surfaceEars->lastEnter.normal.y, 1e-3f);

    // From the listener's view, collider and rigidbody belong to the other object, while
    // otherCollider is the listener's own.
    EXPECT_EQ(surface->GetComponent<Collider2D>(), heard.collider);
    EXPECT_EQ(surface->GetComponent<Rigidbody2D>(), heard.rigidbody);
    EXPECT_EQ(ball->GetComponent<Collider2D>(), heard.otherCollider);
    EXPECT_EQ(ballBody, surfaceEars->lastEnter.rigidbody);
    ASSERT_FALSE(heard.contacts.empty());
    // The contact lies on the surface's face, where the ball touches it.
    glm::vec2 face = -c.ballNormal * -100.0f;
    // The face centre works out as the normal times 100, half the box's 200. For the ball thrown
    // at the left side, the normal (-1, 0) gives (-100, 0).
    glm::vec2 point = heard.contacts.front().point;
    // The dot product measures only how far the point lies off the face, not where along it. Two
    // units of slack allow for the solver letting shapes sink in or stop slightly short.
    EXPECT_NEAR(0.0f, glm::dot(point - face, c.ballNormal), 2.0f);
    EXPECT_EQ(heard.normal, heard.contacts.front().normal);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, Physics2DCollisions,
    ::testing::Values(CollisionCase{"FallingOnTopSurfaceFirst", true, {0, 300}, {0, 0}, {0, 1}},
                      CollisionCase{"FallingOnTopBallFirst", false, {0, 300}, {0, 0}, {0, 1}},
                      CollisionCase{"ThrownAtTheLeftSide", true, {-300, 0}, {400, 0}, {-1, 0}},
                      CollisionCase{
                          "ThrownAtTheRightSideBallFirst", false, {300, 0}, {-400, 0}, {1, 0}}),
    [](const ::testing::TestParamInfo<CollisionCase>& info) { return info.param.name; });

// The floor's top is at y = 50, so the ball of radius 25 comes to rest near y = 75. A single enter
// after 100 steps also shows that the landing itself does not flicker between enter and exit.
TEST_F(Physics2DContacts, BouncingOffEndsTheCollisionOnBothSides) {
    GameObject* floor = Box("Floor", {0, 0}, {1000, 100});
    GameObject* ball = Ball("Ball", {0, 200}, 25, RigidbodyType2D::Dynamic);
    ContactRecorder* floorEars = Listen(floor);
    ContactRecorder* ballEars = Listen(ball);
    Steps(100);
    ASSERT_EQ(Journal{"CollisionEnter Floor"}, ballEars->journal);
    EXPECT_EQ(nullptr, ballEars->lastEnter.rigidbody);  // a lone collider has no rigidbody

    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 500});
    // Long enough to part from the floor, yet too short at this upward speed to come down again,
    // which would add a second enter.
    Steps(5);
    EXPECT_EQ((Journal{"CollisionEnter Floor", "CollisionExit Floor"}), ballEars->journal);
    EXPECT_EQ((Journal{"CollisionEnter Ball", "CollisionExit Ball"}), floorEars->journal);
}

// The body sits on the duck and the collider on its child. Both objects hear the event, but the
// pond is told of the collider's own object, so it names the beak.
TEST_F(Physics2DContacts, CallbacksReachTheRigidbodysObjectForChildColliders) {
    GameObject* pond = Box("Pond", {0, 0}, {300, 300}, std::nullopt, true);
    GameObject* duck = GameObject::Create("Duck");
    MoveTo(duck, {600, 0});
    duck->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* beak = Box("Beak", {0, 0}, {20, 20});
    // With false the beak keeps its local position (0, 0) and so lands on the duck at x = 600.
    // Keeping its world position would leave it inside the pond from the start.
    beak->GetTransform()->SetParent(duck->GetTransform(), false);
    ContactRecorder* duckEars = Listen(duck);
    ContactRecorder* beakEars = Listen(beak);
    ContactRecorder* pondEars = Listen(pond);

    MoveTo(duck, {0, 0});
    Steps(1);
    EXPECT_EQ(Journal{"TriggerEnter Pond"}, duckEars->journal);
    EXPECT_EQ(Journal{"TriggerEnter Pond"}, beakEars->journal);
    EXPECT_EQ(Journal{"TriggerEnter Beak"}, pondEars->journal);
}

// Ways for a collider to leave the world while it overlaps a trigger.
enum class Leaving { SwitchedOff, ObjectDeactivated, Destroyed, DestroyedAtOnce };

class Physics2DLeaving : public Physics2DFixture, public ::testing::WithParamInterface<Leaving> {};

// Both objects are kinematic, so the pair comes from the physics' own overlap test and not from a
// Box2D contact. Whichever way the toy leaves, the zone must hear the exit once and point queries
// must stop finding the toy.
TEST_P(Physics2DLeaving, AColliderThatLeavesEndsItsPairsAndLeavesTheQueries) {
    GameObject* zone = Box("Zone", {0, 0}, {200, 200}, RigidbodyType2D::Kinematic, true);
    GameObject* toy = Ball("Toy", {0, 0}, 30, RigidbodyType2D::Kinematic);
    ContactRecorder* zoneEars = Listen(zone);
    ContactRecorder* toyEars = Listen(toy);
    Steps(2);
    ASSERT_EQ(Journal{"TriggerEnter Toy"}, zoneEars->journal);

    Journal toyHears{"TriggerEnter Zone", "TriggerExit Zone"};
    switch (GetParam()) {
        case Leaving::SwitchedOff: toy->GetComponent<Collider2D>()->SetEnabled(false); break;
        case Leaving::ObjectDeactivated:
            toy->SetActive(false);
            toyHears = {"TriggerEnter Zone"};  // inactive objects hear nothing
            break;
        case Leaving::Destroyed:
            GameObject::Destroy(toy);
            // Destroy only marks the object; it goes at the end of the frame, so a frame has to
            // run first.
            engine.Frames(1);
            break;
        case Leaving::DestroyedAtOnce: GameObject::DestroyImmediate(toy); break;
    }
    // Told at once, not at the next step.
    EXPECT_EQ((Journal{"TriggerEnter Toy", "TriggerExit Toy"}), zoneEars->journal);
    // In the two destroy cases the recorder died with the toy, and toyEars must not be read.
    if (GetParam() != Leaving::Destroyed && GetParam() != Leaving::DestroyedAtOnce) {
        EXPECT_EQ(toyHears, toyEars->journal);
    }
    // The origin lay inside both colliders; only the zone may be found there now.
    EXPECT_EQ(zone->GetComponent<Collider2D>(), Physics2D::OverlapPoint({0, 0}));
    EXPECT_EQ(1u, Physics2D::OverlapPointAll({0, 0}).size());
    Steps(3);
    // Still two entries: the following steps must not report the exit a second time.
    EXPECT_EQ(2u, zoneEars->journal.size());

    // Switching the collider on again while it still overlaps counts as a new enter, which makes
    // the third entry.
    if (GetParam() == Leaving::SwitchedOff) {
        toy->GetComponent<Collider2D>()->SetEnabled(true);
        Steps(1);
        EXPECT_EQ(3u, zoneEars->journal.size());
        EXPECT_EQ("TriggerEnter Toy", zoneEars->journal.back());
    }
}

const char* NameOf(Leaving leaving) {
    switch (leaving) {
        case Leaving::SwitchedOff: return "SwitchedOff";
        case Leaving::ObjectDeactivated: return "ObjectDeactivated";
        case Leaving::Destroyed: return "Destroyed";
        // The last value is handled by default, so every path returns a name.
        default: return "DestroyedAtOnce";
    }
}
void PrintTo(Leaving leaving, std::ostream* out) { *out << NameOf(leaving); }
// Its results become test name suffixes, so they must differ and contain no spaces or punctuation.
std::string LeavingName(const ::testing::TestParamInfo<Leaving>& info) {
    return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Ways, Physics2DLeaving,
                         ::testing::Values(Leaving::SwitchedOff, Leaving::ObjectDeactivated,
                                           Leaving::Destroyed, Leaving::DestroyedAtOnce),
                         LeavingName);

// Destroys an object when something enters its trigger.
class Eater : public MonoBehaviour, public ITriggerEnter2DHandler {
public:
    enum class Eat { OtherAtOnce, OtherAtFrameEnd, SelfAtOnce, SelfAtFrameEnd };
    explicit Eater(Eat eat) : eat_(eat) {}
    void OnTriggerEnter2D(Collider2D* other) override {
        switch (eat_) {
            case Eat::OtherAtOnce: GameObject::DestroyImmediate(other->GetGameObject()); break;
            case Eat::OtherAtFrameEnd: GameObject::Destroy(other->GetGameObject()); break;
            // Destroys this very component while its callback is running, so nothing after this
            // call may touch a member.
            case Eat::SelfAtOnce: GameObject::DestroyImmediate(GetGameObject()); break;
            case Eat::SelfAtFrameEnd: GameObject::Destroy(GetGameObject()); break;
        }
    }

private:
    Eat eat_;
};

struct EatCase {
    const char* name;
    Eater::Eat eat;
    // The recorder hears the enter only if the eater, called first, left both objects alive until
    // the end of the frame.
    Journal basketHears;  // a recorder placed after the eater
    // Which side of a pair hears first is not fixed: an apple destroyed at once hears either
    // nothing (the basket heard first) or both ends.
    std::vector<Journal> appleMayHear;
};
void PrintTo(const EatCase& c, std::ostream* out) { *out << c.name; }

class Physics2DDestroyInCallback : public Physics2DFixture,
                                   public ::testing::WithParamInterface<EatCase> {};

// Objects vanish while the physics is still handing out the pair's enter. Each recorder must end
// up with nothing at all or with an enter and its exit, never with half a pair.
TEST_P(Physics2DDestroyInCallback, IsSafeAndKeepsEveryComponentsEntersAndExitsBalanced) {
    const EatCase& c = GetParam();
    GameObject* basket = Box("Basket", {0, 0}, {200, 200}, std::nullopt, true);
    // Must come before Listen: the expected journals rely on the eater being called ahead of the
    // basket's recorder.
    basket->AddComponent<Eater>(c.eat);
    Journal basketJournal, appleJournal;
    // The copy lives in the test body and can still be read once the recorder has been destroyed
    // along with its object.
    Listen(basket)->copy = &basketJournal;
    GameObject* apple = Ball("Apple", {500, 0}, 20, RigidbodyType2D::Kinematic);
    Listen(apple)->copy = &appleJournal;
    // Two kinematic colliders without a trigger report nothing, so the pear adds no lines. It is
    // there to show that a neighbour survives the destruction.
    Ball("Pear", {500, 0}, 20, RigidbodyType2D::Kinematic);  // stays put, overlapping the apple
    Steps(1);

    MoveTo(apple, {0, 0});
    Steps(1);
    engine.Frames(2);  // past the end of frame, where deferred destroys happen

    EXPECT_EQ(c.basketHears, basketJournal);
    // The apple's journal may match any one of the row's accepted outcomes; it is printed when
    // none fits.
    EXPECT_NE(c.appleMayHear.end(),
              std::find(c.appleMayHear.begin(), c.appleMayHear.end(), appleJournal))
        << ::testing::PrintToString(appleJournal);
    Steps(5);  // the world goes on
    EXPECT_NE(nullptr, GameObject::Find("Pear"));
}

const Journal kAppleBothEnds{"TriggerEnter Basket", "TriggerExit Basket"};

INSTANTIATE_TEST_SUITE_P(
    Ways, Physics2DDestroyInCallback,
    ::testing::Values(
        // The recorder after the eater is never reached by the enter, so it hears no exit.
        EatCase{"OtherAtOnce", Eater::Eat::OtherAtOnce, {}, {{}, kAppleBothEnds}},
        EatCase{"OtherAtFrameEnd",
                Eater::Eat::OtherAtFrameEnd,
                {"TriggerEnter Apple", "TriggerExit Apple"},
                {kAppleBothEnds}},
        EatCase{"SelfAtOnce", Eater::Eat::SelfAtOnce, {}, {{}, kAppleBothEnds}},
        EatCase{"SelfAtFrameEnd",
                Eater::Eat::SelfAtFrameEnd,
                {"TriggerEnter Apple", "TriggerExit Apple"},
                {kAppleBothEnds}}),
    [](const ::testing::TestParamInfo<EatCase>& info) { return info.param.name; });

// Throws from its callback; the next receiver must still hear it.
class Grumpy : public MonoBehaviour, public ITriggerEnter2DHandler {
public:
    void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("not today"); }
};

// The thrower is added first, so the recorder would stay silent if the exception ended the round
// of calls. The log line has to name the callback, the object and the exception's text.
TEST_F(Physics2DContacts, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    GameObject* gate = Box("Gate", {0, 0}, {100, 100}, std::nullopt, true);
    gate->AddComponent<Grumpy>();
    ContactRecorder* ears = Listen(gate);
    Ball("Goat", {0, 0}, 10, RigidbodyType2D::Kinematic);
    Steps(1);
    EXPECT_EQ(Journal{"TriggerEnter Goat"}, ears->journal);
    EXPECT_EQ(1, engine.Logs().Count("OnTriggerEnter2D of 'Gate' failed: not today"));
}

}  // namespace
