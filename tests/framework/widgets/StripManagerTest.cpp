#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/layout/UiTestCanvas.h"
#include "framework/widgets/StripItem.h"
#include "framework/widgets/StripManager.h"

using engine::GameObject;
using uitest::UiTestCanvas;
namespace fw = framework;

namespace {

constexpr float kItemWidth = 200;
constexpr int kItemCount = 9;
constexpr float kY = 540;

// A strip of nine 200-unit items across the middle of a 1920 × 1080 screen (canvas scale 1),
// whose camera sees the whole screen: the snap point and both springs' resting places are at
// the screen's centre, so item 1 can come no further right and item 9 no further left.
class StripManagerTest : public ::testing::Test {
protected:
    explicit StripManagerTest(int width = 1920, int height = 1080) : ui(width, height) {
        engine::Prefab stripTemplate("StripView", [this] { return Build(); });
        stripTemplate.Instantiate(ui.canvas->GetTransform());
        ui.engine.Frames(1);
        manager->Redraw();
        ui.engine.Frames(1);
    }

    GameObject* Build() {
        GameObject* view = ui.Box("StripView", {960, kY}, {1920, 300});
        view->GetComponent<engine::Image>()->raycastTarget = false;
        GameObject* cameraObject = GameObject::CreateUI("Camera", view->GetTransform());
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 540;
        strip = GameObject::CreateUI("Strip", view->GetTransform());
        UiTestCanvas::RectOf(strip)->sizeDelta = {0, 0};
        body = strip->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetGravityScale(0);
        for (int i = 1; i <= kItemCount; ++i) {
            GameObject* item = GameObject::CreateUI(std::string("Item_").append(std::to_string(i)),
                                                    strip->GetTransform());
            UiTestCanvas::RectOf(item)->sizeDelta = {kItemWidth, kItemWidth};
            item->AddComponent<engine::Image>();
            auto* collider = item->AddComponent<engine::BoxCollider2D>();
            collider->size = {kItemWidth, kItemWidth};
            item->AddComponent<fw::StripItem>()->ItemCollider = collider;
        }
        manager = view->AddComponent<fw::StripManager>();
        manager->Strip = strip;
        manager->Camera = camera;
        manager->ScaleCoeffForDrag = 1;
        manager->SenseCoefficient = 1;
        manager->AutoCorrectingPoint =
            GameObject::CreateUI("SnapPoint", view->GetTransform())->GetTransform();
        manager->LeftSpring = Spring("LeftSpring", view);
        manager->RightSpring = Spring("RightSpring", view);
        manager->AutoLayoutRightSpring = true;
        return view;
    }

    engine::SpringJoint2D* Spring(const std::string& name, GameObject* view) {
        GameObject* object = GameObject::CreateUI(name, view->GetTransform());
        object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        auto* spring = object->AddComponent<engine::SpringJoint2D>();
        spring->connectedBody = body;
        spring->autoConfigureDistance = false;
        spring->distance = 0;
        spring->frequency = 2;
        spring->dampingRatio = 1;
        spring->SetEnabled(false);
        return spring;
    }

    float ItemX(int number) const {
        return manager->Items[static_cast<size_t>(number - 1)]->GetTransform()->Position().x;
    }
    float StripX() const { return strip->GetTransform()->Position().x; }

    // Presses on the strip at the screen's centre and moves by each step, one frame each, then
    // releases where the finger is. Each step past the drag threshold (10) arrives as one drag
    // of that size; the first step should pass it. Returns where the strip was just before
    // the release (the release's frame already moves a fling on).
    float Swipe(const std::vector<float>& steps) {
        glm::vec2 at{960, kY};
        ui.Press(at);
        for (float step : steps) {
            at.x += step;
            ui.Move(at);
        }
        const float released = StripX();
        ui.Release(at);
        return released;
    }
    static std::vector<float> Repeat(float step, int count) {
        return std::vector<float>(count, step);
    }

    UiTestCanvas ui;
    engine::Camera* camera = nullptr;
    GameObject* strip = nullptr;
    engine::Rigidbody2D* body = nullptr;
    fw::StripManager* manager = nullptr;
};

TEST_F(StripManagerTest, RedrawLaysTheItemsEdgeToEdgeAndListensToEachOnce) {
    ASSERT_EQ(static_cast<size_t>(kItemCount), manager->Items.size());
    for (int i = 1; i <= kItemCount; ++i)
        EXPECT_FLOAT_EQ(960 + (i - 1) * kItemWidth, ItemX(i)) << i;
    manager->Redraw();
    for (const auto& item : manager->Items) {
        EXPECT_EQ(1u, item->DragEvent.Count());
        EXPECT_EQ(1u, item->PressEvent.Count());
    }
    // The right spring rests where item 5 stands when item 1 is on the left spring, unless its
    // own place is further left: here both are at the centre.
    EXPECT_FLOAT_EQ(960, manager->RightSpring->GetTransform()->Position().x);
}

TEST_F(StripManagerTest, AMediumSwipeFlingsAFixedDistanceAndAFastOneInProportion) {
    manager->AutoCorrectPosition = false;
    const float screenCoeff = (1920.0f / 1080) / (1920.0f / 1200);
    ASSERT_NEAR(screenCoeff, manager->ScreenCoeff(), 1e-4f);
    auto steps = [](float each, int count) {
        std::vector<float> all{-11};  // past the drag threshold
        all.insert(all.end(), count, each);
        return all;
    };
    // Each starts and ends away from the ends, so no spring pulls.
    struct Case {
        std::vector<float> steps;
        float fling;  // beyond the drag itself
        float start = 860;
    } cases[] = {
        {steps(-30, 3), -100 * screenCoeff},            // average 25: a medium swipe
        {steps(-4, 10), 0},                             // average 4.6: too slow to fling
        {steps(-200, 3), -(611.0f / 4) * screenCoeff},  // average 152.75: in proportion
        {{11, 30, 30, 30}, 100 * screenCoeff, 360},     // the same to the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.size());
        manager->Strip->GetTransform()->SetPosition({c.start, kY, 0});
        ui.engine.Frames(2);
        float dragged = 0;
        for (float step : c.steps) dragged += step;
        const float before = StripX();
        EXPECT_NEAR(before + dragged, Swipe(c.steps), 0.01f);
        ui.engine.Seconds(0.6);
        EXPECT_NEAR(before + dragged + c.fling, StripX(), 0.5f);
        EXPECT_TRUE(body->IsKinematic());
    }
}

TEST_F(StripManagerTest, OnlyTheLastDirectionOfADragCounts) {
    manager->AutoCorrectPosition = false;
    manager->Strip->GetTransform()->SetPosition({560, kY, 0});
    ui.engine.Frames(2);
    const float before = StripX();
    // Fast to the right, then slowly back to the left: a medium swipe to the left.
    Swipe({15, 100, 100, -10, -10});
    ui.engine.Seconds(0.6);
    EXPECT_NEAR(before + 195 - 100 * manager->ScreenCoeff(), StripX(), 0.5f);
}

TEST_F(StripManagerTest, AFlingEndsWithTheNearestItemOnTheSnapPoint) {
    // Item 2 onto the centre, then a medium swipe of a bit more to the left.
    Swipe({-15, -30, -30, -30, -30, -30, -30});
    ui.engine.Seconds(0.6);
    bool onPoint = false;
    for (int i = 1; i <= kItemCount; ++i) onPoint = onPoint || std::abs(ItemX(i) - 960) < 0.5f;
    EXPECT_TRUE(onPoint) << StripX();
    // A slow release does not fling but still snaps.
    Swipe({-15, -3, -3, -3, -3});
    ui.engine.Seconds(0.6);
    onPoint = false;
    for (int i = 1; i <= kItemCount; ++i) onPoint = onPoint || std::abs(ItemX(i) - 960) < 0.5f;
    EXPECT_TRUE(onPoint) << StripX();
}

TEST_F(StripManagerTest, OneItemStepBringsTheNextItemInTheSwipesDirectionToThePoint) {
    manager->OneItemStep = true;
    manager->Strip->GetTransform()->SetPosition({960 - kItemWidth, kY, 0});  // item 2 centred
    ui.engine.Frames(2);
    Swipe({-15, -30, -30, -30});
    ui.engine.Seconds(0.6);
    EXPECT_NEAR(960, ItemX(3), 0.5f);
    Swipe({15, 30, 30, 30});
    ui.engine.Seconds(0.6);
    EXPECT_NEAR(960, ItemX(2), 0.5f);
}

TEST_F(StripManagerTest, PulledPastItsFirstItemTheSpringBringsItBackInsteadOfAFling) {
    Swipe({15, 30, 30, 30});
    EXPECT_GT(ItemX(1), 960);
    EXPECT_TRUE(manager->LeftSpring->IsEnabled());
    EXPECT_FALSE(body->IsKinematic());
    ui.engine.Seconds(4);
    EXPECT_NEAR(960, ItemX(1), 1.0f);
    // A new press takes the strip back from the spring.
    ui.Press({960, kY});
    EXPECT_TRUE(body->IsKinematic());
    ui.Release({960, kY});
}

TEST_F(StripManagerTest, PastTheMiddleTheStripFollowsTheFingerMoreSlowly) {
    // Held down, so no spring pulls: item 1 is 200 right of the centre, and the strip moves
    // at (960 - 200) / 960 of the finger's speed.
    ui.Press({960, kY});
    manager->Strip->GetTransform()->SetPosition({960 + 200, kY, 0});
    ui.engine.Frames(2);
    EXPECT_NEAR(760.0f / 960.0f, manager->BorderSlowCoefficient(), 1e-3f);
    ui.Move({975, kY});
    const float coefficient = manager->BorderSlowCoefficient();
    const float before = StripX();
    ui.Move({1075, kY});
    EXPECT_NEAR(before + 100 * coefficient, StripX(), 0.01f);
    EXPECT_LT(coefficient, 0.8f);
    ui.Release({1075, kY});
}

TEST_F(StripManagerTest, NoDragsOrPressesAreHandledWhileManipulationsAreOff) {
    manager->IsManipulationsEnabled = false;
    const float before = StripX();
    Swipe({-15, -30, -30});
    ui.engine.Seconds(0.6);
    EXPECT_FLOAT_EQ(before, StripX());
}

class StripManagerWideScreenTest : public StripManagerTest {
protected:
    StripManagerWideScreenTest() : StripManagerTest(2400, 1080) {}
};

TEST_F(StripManagerWideScreenTest, CoefficientsFollowTheScreenAgainstTheDesignSize) {
    EXPECT_NEAR(1.389f, manager->ScreenCoeff(), 1e-3f);
    EXPECT_FLOAT_EQ(1.25f, manager->DragCoeff());
}

}  // namespace
