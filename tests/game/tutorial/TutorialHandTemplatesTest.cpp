/*
 * Puts copies of the tutorial hands on an otherwise empty canvas and samples their animation at
 * chosen moments. Copy shows the hand, and the tests then read the state name, the offset and
 * alpha of its "Motion" part, the ring's colour or the place of the carried picture. The waits
 * within a test add up along one timeline, so changing one shifts every later sample.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialHandTemplates.h"
#include "testkit/TestEngine.h"

// The hands' animations: what a child sees the hand do.

namespace {

using engine::GameObject;
using game::TutorialController;
using game::TutorialHandTemplates;

class TutorialHandTemplatesTest : public ::testing::Test {
protected:
    TutorialHandTemplatesTest() {
        engine.MakeScene();
        canvas = game::SceneKit::CreateCanvas("Canvas");
    }
    TutorialController* Copy(const engine::Prefab& prefab) {
        GameObject* hand = prefab.Instantiate(canvas->GetTransform());
        auto* controller = hand->GetComponent<TutorialController>();
        controller->Show();
        return controller;
    }
    static std::string State(TutorialController* hand) {
        return hand->StateMachine->CurrentStateName();
    }
    // The part the animation moves. Its local position is the finger's offset from the target, so
    // a length near zero means that the finger is down.
    static engine::Transform* Motion(TutorialController* hand) {
        return hand->GetTransform()->Find("Motion");
    }
    static float Alpha(engine::Transform* part) {
        return part->GetGameObject()->GetComponent<engine::CanvasGroup>()->alpha;
    }

    testkit::TestEngine engine;
    GameObject* canvas = nullptr;
};

TEST_F(TutorialHandTemplatesTest, EveryHandIsANamedHandThatCatchesNoTouch) {
    for (const engine::Prefab& prefab :
         {TutorialHandTemplates::Tap(), TutorialHandTemplates::Drag(),
          TutorialHandTemplates::DragRight()}) {
        // Adds the template's name to a failure, which the shared loop body could not tell
        // otherwise.
        SCOPED_TRACE(prefab.Name());
        TutorialController* hand = Copy(prefab);
        EXPECT_EQ(TutorialHandTemplates::HandName, hand->GetGameObject()->Name());
        EXPECT_FALSE(hand->GetGameObject()->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
        auto* picture = hand->GetTransform()
                            ->Find("Motion/Hand")
                            ->GetGameObject()
                            ->GetComponent<engine::Image>();
        ASSERT_NE(nullptr, picture);
        EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Common/tutorial_hand"), picture->sprite);
        // Needed beside the comparison above, since two null sprites would also be equal.
        EXPECT_NE(nullptr, picture->sprite);
        EXPECT_FALSE(picture->raycastTarget);
    }
}

// The samples fall at about 0.4 s (tapping), 0.7 s (finger down), 1.2 s (finger up), 3.8 s
// (resting) and 5.5 s (tapping again), counted from the first frame.
TEST_F(TutorialHandTemplatesTest, TheTapHandFadesInTapsThreeTimesWithARingThenRestsAndTapsAgain) {
    TutorialController* hand = Copy(TutorialHandTemplates::Tap());
    engine::Transform* motion = Motion(hand);
    engine::Transform* ring = hand->GetTransform()->Find("Motion/Ripple");
    engine.Frames(1);
    EXPECT_EQ(TutorialController::AppearsState, State(hand));
    EXPECT_LT(Alpha(motion), 0.5f);
    engine.Seconds(0.4);
    EXPECT_EQ(TutorialController::TapsState, State(hand));
    EXPECT_FLOAT_EQ(1.0f, Alpha(motion));
    // Down on the target, the ring spreading from the finger.
    engine.Seconds(0.3);
    // Only x and y count here. Within 6 units is taken as touching and beyond 25 as hovering, and
    // the gap between them keeps the two samples distinct.
    EXPECT_NEAR(0.0f, glm::length(glm::vec2(motion->LocalPosition())), 6.0f);
    EXPECT_GT(ring->GetGameObject()->GetComponent<engine::Image>()->color.a, 0.5f);
    // Back up, hovering.
    engine.Seconds(0.5);
    EXPECT_GT(glm::length(glm::vec2(motion->LocalPosition())), 25.0f);
    engine.Seconds(2.6);
    EXPECT_EQ(TutorialController::IdleState, State(hand));
    engine.Seconds(1.7);
    EXPECT_EQ(TutorialController::TapsState, State(hand));
}

struct DragCase {
    const char* name;
    // A function and not a finished prefab: the parameter values are made when the tests are
    // registered, before any fixture has an engine, so the template is built inside the test.
    engine::Prefab (*hand)();
    // A unit vector, so that a dot product with it gives the distance travelled along the way.
    glm::vec2 direction;
};

class TutorialDragHandTest : public TutorialHandTemplatesTest,
                             public ::testing::WithParamInterface<DragCase> {};

TEST_P(TutorialDragHandTest, TheDragHandCarriesThePictureItWasGivenAlongItsWay) {
    TutorialController* hand = Copy(GetParam().hand());
    auto sprite = engine::Resources::LoadSprite("Graphics/Activities/01-apple/apple_1");
    ASSERT_NE(nullptr, sprite);
    hand->Carry(sprite);
    engine::Image* carried = hand->DraggableImage.Get();
    ASSERT_NE(nullptr, carried);
    EXPECT_TRUE(carried->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(sprite, carried->sprite);
    engine.Seconds(0.4);
    EXPECT_EQ(TutorialController::SwipeState, State(hand));
    // Taken after the appearance has ended, so the distance measured below belongs to the swipe
    // alone.
    const glm::vec3 start = carried->GetTransform()->Position();
    engine.Seconds(1.2);
    const glm::vec2 moved = glm::vec2(carried->GetTransform()->Position() - start);
    EXPECT_GT(glm::dot(moved, GetParam().direction), 300.0f) << "carried along";
    // The second vector is the direction turned by a quarter: (0, 1) becomes (-1, 0) and (1, 0)
    // becomes (0, 1). A move of (0.4, 320) for the upward hand gives 320 along the way and 0.4
    // sideways, and passes.
    EXPECT_NEAR(0.0f, glm::dot(moved, glm::vec2(-GetParam().direction.y, GetParam().direction.x)),
                1.0f)
        << "and nowhere else";
    // Without a picture it carries nothing rather than a blank rectangle.
    hand->Carry(nullptr);
    EXPECT_FALSE(carried->GetGameObject()->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Hands, TutorialDragHandTest,
                         ::testing::Values(DragCase{"Up", &TutorialHandTemplates::Drag, {0, 1}},
                                           DragCase{
                                               "Right", &TutorialHandTemplates::DragRight, {1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
