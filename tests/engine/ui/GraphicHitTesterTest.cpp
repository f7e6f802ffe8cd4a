/*
 * Checks which graphics lie under a screen point and in what order the hit tester reports them.
 * Each test builds boxes through the shared scene, runs a frame so the queries see an updated
 * scene, then compares the hit names, joined front to back, with an expected string. The first
 * test covers ordering across canvases and siblings, the second what removes a graphic from the
 * result: groups, raycast filters and a predicate passed with the query.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicHitTester.h"
#include "engine/ui/PointerTestScene.h"
#include "engine/ui/RaycastFilter.h"

using namespace engine;
using pointertest::PointerTestScene;

namespace {

// Lets hits through only on the left half of its object's rectangle.
class LeftHalfOnly : public MonoBehaviour, public IRaycastFilter {
public:
    // Local x is measured from the pivot, which Box puts at the centre, so negative x is the left
    // half. The object needs a RectTransform, as the cast result is used directly.
    bool IsRaycastLocationValid(const glm::vec2& screenPoint) const override {
        auto* rect = dynamic_cast<RectTransform*>(GetTransform());
        glm::vec2 local(rect->InverseTransformPoint(glm::vec3(screenPoint, 0.0f)));
        return local.x < 0.0f;
    }
};

// Joins hit names with single spaces in result order, so one string comparison checks both
// membership and order. No hits give "", and a hit without an object shows as "?".
std::string Names(const std::vector<RaycastResult>& hits) {
    std::string names;
    for (const RaycastResult& hit : hits) {
        names += (names.empty() ? "" : " ") + (hit.gameObject ? hit.gameObject->Name() : "?");
    }
    return names;
}

class GraphicHitTesterTest : public ::testing::Test {
protected:
    PointerTestScene scene;
};

TEST_F(GraphicHitTesterTest, CanvasesAndSiblingsAreOrderedFrontMostFirst) {
    scene.Box("below", scene.canvas, {300, 300}, {200, 200});
    // The child's centre is relative to the lower-left corner of "below", (200, 200), so it lands
    // on screen at (300, 300) like the others.
    scene.Box("belowChild", scene.canvas->GetTransform()->Find("below")->GetGameObject(),
              {100, 100}, {50, 50});
    scene.Box("belowLater", scene.canvas, {300, 300}, {100, 100});

    GameObject* front = GameObject::CreateUI("FrontCanvas");
    front->AddComponent<Canvas>()->sortingOrder = 5;
    scene.Box("popup", front, {300, 300}, {100, 100});
    // Made last but sorted behind everything.
    GameObject* back = GameObject::CreateUI("BackCanvas");
    back->AddComponent<Canvas>()->sortingOrder = -1;
    scene.Box("backdrop", back, {300, 300}, {800, 800});
    scene.testEngine.Frames(1);

    // A later sibling comes before an earlier sibling's child: belowLater precedes belowChild,
    // although the child is nested deeper.
    EXPECT_EQ("popup belowLater belowChild below backdrop",
              Names(GraphicHitTester::HitAll({300, 300})));
    // At x = 390 only "below" (200 to 400) and the backdrop (-100 to 700) remain; the 100-wide
    // boxes end at 350.
    EXPECT_EQ("below backdrop", Names(GraphicHitTester::HitAll({390, 300})));
    EXPECT_EQ("", Names(GraphicHitTester::HitAll({1500, 300})));
    EXPECT_EQ("popup", GraphicHitTester::HitFirst({300, 300}).gameObject->Name());
    EXPECT_FALSE(GraphicHitTester::HitFirst({1500, 300}).IsValid());
}

TEST_F(GraphicHitTesterTest, GroupsFiltersAndTheQueryFilterTakeGraphicsOut) {
    // A group that hides its subtree from pointers, with a nested group that opts out of it.
    GameObject* hidden = scene.Box("hidden", scene.canvas, {300, 300}, {200, 200});
    hidden->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    GameObject* rescued = scene.Box("rescued", hidden, {100, 100}, {50, 50});
    rescued->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    // A switched-off group counts for nothing.
    GameObject* idle = scene.Box("idle", scene.canvas, {800, 300}, {100, 100});
    auto* idleGroup = idle->AddComponent<CanvasGroup>();
    idleGroup->blocksRaycasts = false;
    idleGroup->SetEnabled(false);
    // A raycast filter on the parent decides for its children too.
    GameObject* half = scene.Box("half", scene.canvas, {1300, 300}, {200, 100}, false);
    half->AddComponent<LeftHalfOnly>();
    scene.Box("halfChild", half, {100, 50}, {200, 100});
    scene.testEngine.Frames(1);

    EXPECT_EQ("rescued", Names(GraphicHitTester::HitAll({300, 300})));
    // (230, 230) is inside "hidden" but outside "rescued", which spans 275 to 325, so nothing is
    // left to hit.
    EXPECT_EQ("", Names(GraphicHitTester::HitAll({230, 230})));
    EXPECT_EQ("idle", Names(GraphicHitTester::HitAll({800, 300})));
    // "half" has no Image and is never a hit itself. Its child covers the same 1200 to 1400, so
    // 1250 passes the parent's filter and 1350 does not.
    EXPECT_EQ("halfChild", Names(GraphicHitTester::HitAll({1250, 300})));
    EXPECT_EQ("", Names(GraphicHitTester::HitAll({1350, 300})));

    // Returning true keeps a graphic. The query at "idle" shows that the predicate drops only what
    // it rejects.
    auto skipRescued = [](const Graphic& graphic) {
        return graphic.GetGameObject()->Name() != "rescued";
    };
    EXPECT_EQ("", Names(GraphicHitTester::HitAll({300, 300}, skipRescued)));
    EXPECT_EQ("idle", Names(GraphicHitTester::HitAll({800, 300}, skipRescued)));
}

}  // namespace
