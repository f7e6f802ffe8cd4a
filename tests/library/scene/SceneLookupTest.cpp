/*
 * Exercises the look-ups that find components by screen point, by type across the scene, by
 * distance, by camera layer and through the object hierarchy. Target can be sought as a component
 * or through the ITarget interface, while Plain marks what an ITarget search must pass over. The
 * picking tests place boxes in front of a camera whose scale makes world units equal pixels, so
 * screen points can be worked out from world positions.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "library/scene/SceneObjectExtensions.h"
#include "library/scene/SceneObjectHelper.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::SceneObjectExtensions;
using library::SceneObjectHelper;

namespace {

// Not an engine type: a component is found through it only because its class also derives from it.
// The virtual destructor makes it polymorphic, as a dynamic_cast from it needs.
class ITarget {
public:
    virtual ~ITarget() = default;
};
class Target : public MonoBehaviour, public ITarget {};
class Plain : public MonoBehaviour {};

class SceneLookupTest : public ::testing::Test {
protected:
    SceneLookupTest() { engine.MakeScene(); }

    // A camera on which one world unit is one screen pixel, centred on the world origin.
    void AddCamera() {
        // Half the screen's height as orthographicSize makes the view as many units high as the
        // screen has pixels: 540 on a screen 1080 high. From z = -1000 the camera sees a box at z
        // = 0 before one at z = 500.
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform()->SetPosition({0, 0, -1000});
        object->AddComponent<Camera>()->orthographicSize = Screen::Height() / 2.0f;
    }
    GameObject* AddBox(const char* name, glm::vec3 position, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->SetLayer(layer);
        object->AddComponent<BoxCollider>();  // 100 units on each side
        return object;
    }
    // Moves the origin from the world's centre to the screen's corner: on a screen of 1920 by
    // 1080, world (20, 10) becomes pixel (980, 550). It holds only for the camera AddCamera makes.
    glm::vec2 ScreenOf(glm::vec2 world) const {
        return world + glm::vec2(Screen::Width(), Screen::Height()) * 0.5f;
    }

    testkit::TestEngine engine;
};

TEST_F(SceneLookupTest, PickingNeedsAMainCamera) {
    // The box lies right under the point asked for, so the null results come from the missing
    // camera and not from a miss.
    AddBox("box", {0, 0, 0})->AddComponent<Target>();
    EXPECT_EQ(nullptr, SceneObjectHelper::GetComponentAt<Target>(ScreenOf({0, 0})));
    EXPECT_EQ(nullptr, SceneObjectHelper::GetGenericComponentAt<ITarget>(ScreenOf({0, 0})));
    EXPECT_EQ(2, engine.Logs().Count("Failed to get component due to null main camera!",
                                     LogLevel::Warning));
    EXPECT_EQ(glm::vec3(0.0f), SceneObjectHelper::ScreenToWorld(ScreenOf({0, 0})));
    EXPECT_EQ(1, engine.Logs().Count("Failed to covert screen to world due to null main camera!",
                                     LogLevel::Warning));
}

TEST_F(SceneLookupTest, PickingFindsTheNearestHitOnTheLayerAsked) {
    AddCamera();
    // The front box covers -50 to 50 in x and y. The one behind is shifted by 30, so it covers -20
    // to 80 in x: x = 70 meets it alone, while (0, 0) and (40, 40) meet both. Their separate
    // layers let a row pick the farther box through the nearer one.
    Target* front = AddBox("front", {0, 0, 0}, 3)->AddComponent<Target>();
    AddBox("behind", {30, 0, 500}, 4)->AddComponent<Plain>();
    struct Case {
        glm::vec2 world;
        int layer;
        const char* hit;  // nullptr: nothing
    };
    for (Case c : {Case{{0, 0}, SceneObjectHelper::kAnyLayer, "front"},
                   Case{{40, 40}, SceneObjectHelper::kAnyLayer, "front"},
                   Case{{70, 0}, SceneObjectHelper::kAnyLayer, "behind"}, Case{{0, 0}, 4, "behind"},
                   Case{{0, 0}, 3, "front"}, Case{{0, 0}, 5, nullptr},
                   Case{{300, 300}, SceneObjectHelper::kAnyLayer, nullptr}}) {
        // Plain sits only on the box behind and ITarget only on the front one, so the component
        // found names the box. At (0, 0) with any layer Plain must be null: the search stops at
        // the nearest hit, even when that object lacks the type.
        auto* plain = SceneObjectHelper::GetComponentAt<Plain>(ScreenOf(c.world), c.layer);
        auto* target =
            SceneObjectHelper::GetGenericComponentAt<ITarget>(ScreenOf(c.world), c.layer);
        const char* hit = plain ? "behind" : target ? "front" : nullptr;
        EXPECT_STREQ(c.hit, hit) << c.world.x << "," << c.world.y << " layer " << c.layer;
    }
    EXPECT_EQ(front, SceneObjectHelper::GetComponentAt<Target>(ScreenOf({0, 0})));

    // The point returned lies on the box's surface: a box 100 deep centred at z = 0 has its near
    // face at z = -50.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(
        glm::vec3(20, 10, -50), SceneObjectHelper::ScreenToWorld(ScreenOf({20, 10})), 1e-2f)));
    // A miss gives the zero vector, the same answer as with no main camera, so a caller can't tell
    // it from a hit at the origin.
    EXPECT_EQ(glm::vec3(0.0f), SceneObjectHelper::ScreenToWorld(ScreenOf({300, 300})));
    // The front box is under this point, yet layer 40 finds nothing and logs a warning.
    EXPECT_EQ(nullptr, SceneObjectHelper::GetComponentAt<Target>(ScreenOf({0, 0}), 40));
    EXPECT_EQ(1, engine.Logs().Count("layer 40", LogLevel::Warning));
}

TEST_F(SceneLookupTest, SceneWideSearchesFindInterfacesOnActiveObjects) {
    // Created before the other targets, so a search that took in inactive objects would return
    // this one first.
    GameObject* hidden = GameObject::Create("hidden");
    Target* inactive = hidden->AddComponent<Target>();
    hidden->SetActive(false);
    GameObject::Create("plain")->AddComponent<Plain>();
    Target* first = GameObject::Create("first")->AddComponent<Target>();
    Target* second = GameObject::Create("second")->AddComponent<Target>();

    EXPECT_EQ(first, SceneObjectHelper::FindGenericComponent<ITarget>());
    EXPECT_EQ((std::vector<ITarget*>{first, second}),
              SceneObjectHelper::FindGenericComponents<ITarget>());
    EXPECT_EQ(first, SceneObjectHelper::FindActive<Target>());
    // Passing true takes in inactive objects: three targets, the hidden one in front.
    EXPECT_EQ(3u, SceneObjectHelper::FindObjectsOfType<Target>(true).size());
    EXPECT_EQ(inactive, SceneObjectHelper::FindObjectsOfType<Target>(true).front());

    // Given a component, the helper takes it out of the active searches, which leaves one target
    // below. The null object on the next line is ignored.
    SceneObjectHelper::SetActive(second, false);
    SceneObjectHelper::SetActive(static_cast<GameObject*>(nullptr), true);
    EXPECT_EQ(1u, SceneObjectHelper::FindGenericComponents<ITarget>().size());
}

TEST_F(SceneLookupTest, FindNearestPrefersTheEarlierOfEqualDistances) {
    Transform* origin = GameObject::Create("origin")->GetTransform();
    auto at = [](const char* name, glm::vec3 position) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<Target>();
    };
    // Distances from the origin are 50, 10 and 10, so left and right tie and their order in the
    // list decides. The second call swaps them and gets the other one, skipping the null entry on
    // the way.
    Target* far = at("far", {50, 0, 0});
    Target* left = at("left", {-10, 0, 0});
    Target* right = at("right", {10, 0, 0});
    EXPECT_EQ(left, SceneObjectHelper::FindNearest(std::vector<Target*>{far, left, right}, origin));
    EXPECT_EQ(right, SceneObjectHelper::FindNearest(std::vector<Target*>{far, nullptr, right, left},
                                                    origin));
    EXPECT_EQ(nullptr, SceneObjectHelper::FindNearest(std::vector<Target*>{}, origin));
    EXPECT_EQ(nullptr, SceneObjectHelper::FindNearest(std::vector<Target*>{far}, nullptr));
    // A list of Ref handles works like one of plain pointers, and the answer is a handle too.
    std::vector<Ref<Target>> refs{far, right};
    EXPECT_EQ(right, SceneObjectHelper::FindNearest(refs, origin).Get());
}

TEST_F(SceneLookupTest, FindCameraForLayerTakesTheFirstActiveCameraThatSeesIt) {
    EXPECT_EQ(nullptr, SceneObjectHelper::FindCameraForLayer(0));
    Camera* everything = GameObject::Create("Everything")->AddComponent<Camera>();
    Camera* strip = GameObject::Create("Strip")->AddComponent<Camera>();
    // Every layer but 8, and the strip camera only layer 8, so each layer asked for below has one
    // camera that sees it.
    everything->cullingMask = ~(1 << 8);
    strip->cullingMask = 1 << 8;
    EXPECT_EQ(everything, SceneObjectHelper::FindCameraForLayer(0));
    EXPECT_EQ(strip, SceneObjectHelper::FindCameraForLayer(8));
    // Switched off or on an inactive object, a camera is passed over.
    strip->SetEnabled(false);
    EXPECT_EQ(nullptr, SceneObjectHelper::FindCameraForLayer(8));
    // Switched on again first, so that the next null can come only from the inactive object.
    strip->SetEnabled(true);
    strip->GetGameObject()->SetActive(false);
    EXPECT_EQ(nullptr, SceneObjectHelper::FindCameraForLayer(8));
    EXPECT_EQ(nullptr, SceneObjectHelper::FindCameraForLayer(40));
}

TEST_F(SceneLookupTest, ComponentLookUpsAcceptAMissingObject) {
    // A chain of three: Target on the parent, Target on the child, Plain on the grandchild.
    GameObject* parent = GameObject::Create("parent");
    Target* top = parent->AddComponent<Target>();
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Target* below = child->AddComponent<Target>();
    GameObject* grandchild = GameObject::Create("grandchild", child->GetTransform());
    grandchild->AddComponent<Plain>();

    EXPECT_EQ(nullptr, SceneObjectExtensions::GetGenericComponent<ITarget>(nullptr));
    EXPECT_EQ(nullptr, SceneObjectExtensions::GetGenericComponentInChildren<ITarget>(nullptr));
    EXPECT_EQ(nullptr, SceneObjectExtensions::GetGenericComponentInParent<ITarget>(nullptr));
    EXPECT_TRUE(SceneObjectExtensions::GetGenericComponentsInChildren<ITarget>(nullptr).empty());

    EXPECT_EQ(top, SceneObjectExtensions::GetGenericComponent<ITarget>(parent));
    EXPECT_EQ(nullptr, SceneObjectExtensions::GetGenericComponent<Plain>(parent));
    // Searches down and up begin with the object itself or its nearest relative: the child finds
    // its own Target, and the grandchild finds the child's before the parent's.
    EXPECT_EQ(below, SceneObjectExtensions::GetGenericComponentInChildren<Target>(child));
    EXPECT_EQ(below, SceneObjectExtensions::GetGenericComponentInParent<ITarget>(grandchild));
    // Plain sits below the child, where an upward search doesn't look.
    EXPECT_EQ(nullptr, SceneObjectExtensions::GetGenericComponentInParent<Plain>(child));
    EXPECT_EQ((std::vector<ITarget*>{top, below}),
              SceneObjectExtensions::GetGenericComponentsInChildren<ITarget>(parent));
}

}  // namespace
