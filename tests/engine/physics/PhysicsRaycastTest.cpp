/*
 * Checks 3D raycasts against box colliders: which box is hit, at what distance and point, and what
 * makes a ray miss. Each test places boxes by centre and full edge length, then shoots rays, most
 * of them along z from z = -1000, so the expected distances follow from simple sums. The last test
 * makes its rays from a camera, tying screen points to world positions. Every test gets its own
 * engine and scene from the fixture.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "testkit/TestEngine.h"

using namespace engine;

namespace {

class PhysicsRaycast : public ::testing::Test {
protected:
    PhysicsRaycast() { engine.MakeScene(); }

    // Returns the collider rather than the object, since that is what a hit is compared with; its
    // object is reached through GetGameObject.
    static BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }

    testkit::TestEngine engine;
    const Ray alongZ{{0, 0, -1000}, {0, 0, 1}};
};

TEST_F(PhysicsRaycast, HitsTheNearestOfTwoBoxesAndSkipsSwitchedOffOnes) {
    // The far box is made first, so a result in order of creation would be told apart from one in
    // order of distance.
    BoxCollider* far = Box("Far", {0, 0, 200}, {100, 100, 100});
    BoxCollider* near = Box("Near", {0, 0, -200}, {100, 100, 100});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(alongZ, hit));
    EXPECT_EQ(near, hit.collider);
    // The near box's front face is at -200 - 50 = -250, which is 750 from the start at -1000. The
    // far one's is at 200 - 50 = 150, so 1150.
    EXPECT_FLOAT_EQ(750.0f, hit.distance);
    EXPECT_EQ(glm::vec3(0, 0, -250), hit.point);

    std::vector<RaycastHit> all = Physics::RaycastAll(alongZ);
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ(near, all[0].collider);
    EXPECT_EQ(far, all[1].collider);
    EXPECT_FLOAT_EQ(1150.0f, all[1].distance);

    near->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(alongZ, hit));
    EXPECT_EQ(far, hit.collider);

    far->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(alongZ, hit));
    EXPECT_EQ(far, hit.collider);  // a miss leaves the hit as it was
}

TEST_F(PhysicsRaycast, DistanceAndLayersLimitTheHits) {
    Box("Near", {0, 0, -200}, {100, 100, 100})->GetGameObject()->SetLayer(3);
    BoxCollider* far = Box("Far", {0, 0, 200}, {100, 100, 100});

    RaycastHit hit;
    // The limit of 700 ends short of the first face at 750.
    EXPECT_FALSE(Physics::Raycast(alongZ, hit, 700.0f));
    // The mask has every bit set but bit 3, the near box's layer, so the ray passes through to the
    // far box.
    ASSERT_TRUE(Physics::Raycast(alongZ, hit, Physics::kInfinity, ~(1 << 3)));
    EXPECT_EQ(far, hit.collider);
    // A limit of 1000 lies between the faces at 750 and 1150, so only the near box counts.
    EXPECT_EQ(1u, Physics::RaycastAll(alongZ, 1000.0f).size());
}

TEST_F(PhysicsRaycast, TheBoxFollowsItsObjectsScaleRotationAndCentre) {
    GameObject* stand = GameObject::Create("Stand");
    stand->GetTransform()->SetLocalScale({3, 1, 1});
    stand->GetTransform()->SetEulerAngles({0, 0, 90});  // its x axis now points up
    BoxCollider* box = Box("Sign", {0, 0, 0}, {100, 100, 100});
    // With false the box keeps its local values and so takes on the stand's stretch and turn; its
    // half size of 50 along local x becomes 150 upwards.
    box->GetTransform()->SetParent(stand->GetTransform(), false);
    box->center = {0, 0, 100};

    struct Probe {
        glm::vec3 origin;
        bool hits;
        float distance;
    };
    const Probe probes[] = {
        {{0, 140, -1000}, true, 1050},  // 150 up is inside the stretched box
        {{0, 160, -1000}, false, 0},
        {{60, 0, -1000}, false, 0},   // but only 50 across
        {{0, 0, -1000}, true, 1050},  // the front face is 100 - 50 in front of the object
    };
    for (const Probe& probe : probes) {
        RaycastHit hit;
        bool hits = Physics::Raycast({probe.origin, {0, 0, 1}}, hit);
        EXPECT_EQ(probe.hits, hits) << probe.origin.x << ", " << probe.origin.y;
        if (hits && probe.hits) {
            // The rotation brings in rounding, hence a tolerance instead of an exact match.
            EXPECT_NEAR(probe.distance, hit.distance, 1e-2f);
        }
    }
}

// A ray that starts inside a box does not hit it, not even its far wall. A zero direction also
// counts as a miss and leaves one log line.
TEST_F(PhysicsRaycast, RaysFromInsideOrPointingAwayMissAndAZeroDirectionIsLogged) {
    Box("Crate", {0, 0, 0}, {100, 100, 100});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_FALSE(Physics::Raycast({{0, 0, -1000}, {0, 0, -1}}, hit));
    EXPECT_FALSE(Physics::Raycast({{0, 0, -1000}, {0, 0, 0}}, hit));
    EXPECT_EQ(1, engine.Logs().Count("Raycast with direction (0, 0, 0)"));
    // A direction that is not unit length is still measured in world units.
    ASSERT_TRUE(Physics::Raycast({{0, 0, -1000}, {0, 0, 5}}, hit));
    // The front face at -50 is 950 from the start; measured in multiples of the direction, whose
    // length is 5, it would be 190.
    EXPECT_FLOAT_EQ(950.0f, hit.distance);
}

TEST_F(PhysicsRaycast, ARayFromTheMainCameraThroughAScreenPointHitsTheBoxShownThere) {
    GameObject* eye = GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({960, 540, -100});
    // Half the view's height, so with the camera at y = 540 the view runs from y = 0 to 1080.
    eye->AddComponent<Camera>()->orthographicSize = 540;  // world units are screen pixels
    BoxCollider* box = Box("Balloon", {300, 200, 0}, {80, 80, 10});
    BoxCollider* other = Box("Kite", {900, 700, 0}, {80, 80, 10});
    Camera* camera = Camera::Main();
    ASSERT_NE(nullptr, camera);

    glm::vec2 onScreen = glm::vec2(camera->WorldToScreenPoint({300, 200, 0}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(onScreen), hit));
    EXPECT_EQ(box, hit.collider);
    // The kite's world position serves directly as a screen point, which works only because the
    // two scales agree.
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({900, 700}), hit));
    EXPECT_EQ(other, hit.collider);
    // The balloon is 80 wide, so 50 to the side is past its half width of 40, and the kite is far
    // from there.
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay(onScreen + glm::vec2(50, 0)), hit));
}

}  // namespace
