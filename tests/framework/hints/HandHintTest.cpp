/*
 * Plays the tap, drag and swipe hand hints on simulated time and checks position, animator state
 * and callbacks at chosen moments. The fixture's factory copies a hint from its templates, a test
 * sets it up with Init, starts it with Play and then steps the engine with Run. A hint moves its
 * parent object, not itself, so positions are read through Moved. The Run calls add up, and the
 * expected states depend on that running total, so changing one step shifts the checks after it.
 * The last test runs the demo scene at several screen sizes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "framework/hints/DragHandHint.h"
#include "framework/hints/HandHintFactory.h"
#include "framework/hints/HandHintTemplates.h"
#include "framework/hints/SwipeHandHint.h"
#include "framework/hints/TapHandHint.h"
#include "framework/widgets/WidgetTestScene.h"

using namespace engine;
using namespace std::chrono_literals;
using framework::DragHandHint;
using framework::HandHintFactory;
using framework::HandHintTemplates;
using framework::SwipeDirection;
using framework::SwipeHandHint;
using framework::TapHandHint;

namespace {

// The greatest distance at which two points still count as the same place.
constexpr float kNear = 0.5f;

class HandHintTest : public ::testing::Test {
protected:
    HandHintTest() {
        GameObject* object = GameObject::CreateUI("Factory", scene.lower);
        factory = HandHintTemplates::AddFactory(object);
    }

    // World position with z dropped, whatever the parents' offsets are.
    static glm::vec2 At(Transform* transform) {
        glm::vec3 at = transform->Position();
        return {at.x, at.y};
    }
    // The hint component sits on a child of the object it moves, so that object is the hint's
    // parent.
    static Transform* Moved(framework::HandHintBase* hint) {
        return hint->GetTransform()->Parent();
    }
    static std::string State(framework::HandHintBase* hint) {
        return hint->StateMachine->CurrentStateName();
    }
    // Advances the engine by this much more time; successive calls in a test accumulate.
    void Run(double seconds) { scene.ui.engine.Seconds(seconds); }

    // A plain object for a drag to carry.
    Transform* Box(const std::string& name) {
        return GameObject::CreateUI(name, scene.lower)->GetTransform();
    }

    // What the drag callbacks reported; they outlive the scene, whose end stops the hints.
    std::vector<std::string> calls;
    int stops = 0;
    // Members are destroyed in reverse order of declaration. Moving this above the journals would
    // let a Stopped callback, fired while the scene goes down, write to a vector that is already
    // destroyed.
    widgettest::WidgetTestScene scene;
    HandHintFactory* factory = nullptr;
};

TEST_F(HandHintTest, TapAppearsAtTheStartGlidesToTheTargetAndTaps) {
    auto* tap = factory->CreateHint<TapHandHint>();
    ASSERT_NE(tap, nullptr);
    // The final false makes both points world positions; true would make them local to the moved
    // object's parent.
    tap->Init({300, 200}, {900, 500}, 1s, false);
    tap->Play();
    EXPECT_TRUE(tap->IsAnimating());
    Run(0.05);
    EXPECT_EQ(State(tap), "hand_Appears");
    EXPECT_NEAR(glm::distance(At(Moved(tap)), glm::vec2(300, 200)), 0.0f, kNear);

    Run(0.8);  // appeared 0.35 s in, then half of the move
    // At 0.85 s in all, 0.5 s of the 1 s move has passed. The midpoint is x 600, and the wide
    // bounds leave room for easing and frame steps.
    glm::vec2 midway = At(Moved(tap));
    EXPECT_GT(midway.x, 400.0f);
    EXPECT_LT(midway.x, 800.0f);
    EXPECT_NE(State(tap), "hand_Taps");

    // Now 1.55 s: the move ended at about 0.35 + 1 = 1.35 s, so the hand rests on the target and
    // is tapping. The hint still counts as animating until the taps are over.
    Run(0.7);
    EXPECT_NEAR(glm::distance(At(Moved(tap)), glm::vec2(900, 500)), 0.0f, kNear);
    EXPECT_EQ(State(tap), "hand_Taps");
    EXPECT_TRUE(tap->IsAnimating());
    // The hint's own transform stays put inside the object it moves.
    EXPECT_EQ(tap->GetTransform()->LocalPosition(), glm::vec3(0.0f));

    Run(2.1);
    EXPECT_FALSE(tap->IsAnimating());
    EXPECT_EQ(State(tap), "hand_Idle");
}

TEST_F(HandHintTest, StoppingATapMidMoveLeavesTheHandWhereItWasResting) {
    auto* tap = factory->CreateHint<TapHandHint>();
    tap->Init({300, 200}, {900, 200}, 1s, false);
    tap->Play();
    // The same moment as halfway through the move in the test above, so x is near 600 when the
    // hint is stopped.
    Run(0.85);
    tap->Stop();
    glm::vec2 stoppedAt = At(Moved(tap));
    EXPECT_GT(stoppedAt.x, 350.0f);
    EXPECT_LT(stoppedAt.x, 850.0f);
    Run(2.0);
    // Compared exactly, without a tolerance: after Stop nothing may move the hand, even though the
    // move had time left.
    EXPECT_EQ(At(Moved(tap)), stoppedAt);
    EXPECT_EQ(State(tap), "hand_Idle");
    EXPECT_FALSE(tap->IsAnimating());

    // It plays again from the start.
    tap->Play();
    Run(0.05);
    EXPECT_NEAR(glm::distance(At(Moved(tap)), glm::vec2(300, 200)), 0.0f, kNear);
    EXPECT_TRUE(tap->IsAnimating());
}

TEST_F(HandHintTest, PositionsComeFromTheConfiguredObjectsLocallyOrInTheWorld) {
    Transform* start = Box("Start");
    Transform* target = Box("Target");
    start->SetPosition({100, 150, 0});
    target->SetPosition({700, 650, 0});
    auto* tap = factory->CreateHint<TapHandHint>();
    // Both points are placeholders; the objects assigned below replace them.
    tap->Init({0, 0}, {0, 0}, 0.2s, false);
    tap->InitObject = start;
    tap->TargetObject = target;
    Run(0.05);  // a newly assigned object is read on the next frame
    EXPECT_EQ(tap->InitPosition, glm::vec2(100, 150));
    EXPECT_EQ(tap->TargetPosition, glm::vec2(700, 650));

    // Every play reads the objects again.
    target->SetPosition({800, 600, 0});
    // The stored target is still (700, 650) here. Play has to pick up the new place, and 1 s is
    // enough for the 0.35 s appearance and the 0.2 s move.
    tap->Play();
    Run(1.0);
    EXPECT_NEAR(glm::distance(At(Moved(tap)), glm::vec2(800, 600)), 0.0f, kNear);

    // Local positions are relative to the moved object's parent, the factory.
    factory->GetTransform()->SetPosition({500, 500, 0});
    auto* local = factory->CreateHint<TapHandHint>();
    local->Init({10, 20}, {30, 40}, 0.2s, true);
    local->Play();
    Run(0.05);
    // With the factory at (500, 500), the local start (10, 20) is (510, 520) in the world.
    EXPECT_NEAR(glm::distance(At(Moved(local)), glm::vec2(510, 520)), 0.0f, kNear);
}

TEST_F(HandHintTest, DragCarriesTheObjectWithTheHandThenLetsGoAndSlidesItBack) {
    Transform* carried = Box("Carried");
    auto* drag = factory->CreateHint<DragHandHint>();
    // In order: start, target, move time, carried object, whether it slides back, the time for
    // that, the hand's offset from the object, and world positions.
    drag->Init({200, 300}, {1000, 300}, 1s, carried, true, 0.5s, {40, -60}, false);
    drag->Onpressed = [this] { calls.push_back("pressed"); };
    drag->Unpressed = [this] { calls.push_back("unpressed"); };
    drag->Stopped = [this] { calls.push_back("stopped"); };

    drag->Play();
    // Play places both at once, before a frame runs: the object on the start, the hand at (200 +
    // 40, 300 - 60).
    EXPECT_EQ(At(Moved(drag)), glm::vec2(240, 240));
    EXPECT_EQ(At(carried), glm::vec2(200, 300));
    Run(0.3);
    EXPECT_EQ(State(drag), "hand_Press");
    EXPECT_TRUE(calls.empty());

    Run(0.7);  // taken at 0.45 s, then about half the move
    EXPECT_EQ(calls, std::vector<std::string>{"pressed"});
    glm::vec2 hand = At(Moved(drag));
    // While the object is carried, the hand keeps its offset from it at each point of the move.
    EXPECT_NEAR(glm::distance(hand - At(carried), glm::vec2(40, -60)), 0.0f, kNear);
    EXPECT_GT(At(carried).x, 400.0f);
    EXPECT_LT(At(carried).x, 800.0f);

    Run(0.6);  // the move has ended: the finger lifts, the object slides back
    EXPECT_NEAR(glm::distance(At(Moved(drag)), glm::vec2(1040, 240)), 0.0f, kNear);
    EXPECT_EQ(State(drag), "hand_Unpress");
    // At 1.6 s the move, which ended at about 1.45 s, is over and the slide back has begun, so the
    // object is already left of the target.
    EXPECT_LT(At(carried).x, 1000.0f);

    Run(0.8);
    // No "stopped" here: a drag that runs to its end does not call Stopped, only one that is cut
    // short does.
    EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "unpressed"}));
    EXPECT_NEAR(glm::distance(At(carried), glm::vec2(200, 300)), 0.0f, kNear);
    EXPECT_NEAR(glm::distance(At(Moved(drag)), glm::vec2(1040, 240)), 0.0f,
                kNear);  // the hand stays
    EXPECT_FALSE(drag->IsAnimating());
    EXPECT_EQ(State(drag), "Idle");
}

TEST_F(HandHintTest, WhatADragMovesDependsOnItsObjectAndItsMoveBack) {
    // The name is also a switch: "short form" picks the Init overload without the slide-back
    // arguments, which has to end like "no move back". Without an object the box is not handed to
    // the hint and stays at (50, 50).
    struct Case {
        const char* name;
        bool hasObject;
        bool needMoveBack;
        glm::vec2 objectEndsAt;
    };
    for (const Case& c :
         {Case{"no object", false, true, {50, 50}}, Case{"no move back", true, false, {700, 400}},
          Case{"short form", true, false, {700, 400}}}) {
        SCOPED_TRACE(c.name);
        Transform* object = Box(c.name);
        object->SetPosition({50, 50, 0});
        auto* drag = factory->CreateHint<DragHandHint>();
        if (std::string(c.name) == "short form") {
            drag->Init({100, 400}, {700, 400}, 0.5s, object, false);
        } else {
            drag->Init({100, 400}, {700, 400}, 0.5s, c.hasObject ? object : nullptr, c.needMoveBack,
                       0.3s, false);
        }
        drag->Play();
        Run(3.0);
        EXPECT_FALSE(drag->IsAnimating());
        // No offset is passed in these cases, so the hand ends on the target itself.
        EXPECT_NEAR(glm::distance(At(Moved(drag)), glm::vec2(700, 400)), 0.0f, kNear);
        EXPECT_NEAR(glm::distance(At(object), c.objectEndsAt), 0.0f, kNear);
    }
}

TEST_F(HandHintTest, StoppingADragEndsItsMoveAndClearsItsTriggers) {
    Transform* carried = Box("Carried");
    auto* drag = factory->CreateHint<DragHandHint>();
    drag->Init({100, 100}, {900, 100}, 1s, carried, true, 0.5s, false);
    drag->Stopped = [this] { ++stops; };
    drag->Play();
    // About 0.45 s into the move, since the object is taken at 0.45 s.
    Run(0.9);
    drag->Stop();
    glm::vec2 stoppedAt = At(carried);
    EXPECT_EQ(stops, 1);
    Run(1.5);
    // The hint was set to slide the object back, but a stopped drag leaves it where it was.
    EXPECT_EQ(At(carried), stoppedAt);
    EXPECT_EQ(State(drag), "Idle");
    EXPECT_FALSE(drag->IsAnimating());

    // A stop before the press was taken leaves no trigger behind to start one later.
    drag->Play();
    drag->Stop();
    // Longer than the 0.45 s a press takes, so a trigger left over from Play would have shown
    // itself by now.
    Run(1.0);
    EXPECT_EQ(State(drag), "Idle");

    // Disabling a playing hint stops it.
    drag->Play();
    Run(0.6);
    drag->GetGameObject()->SetActive(false);
    // One stop in mid-move, one before the press was taken and one from disabling the object.
    EXPECT_EQ(stops, 3);
    EXPECT_FALSE(drag->IsAnimating());
}

TEST_F(HandHintTest, ASwipeTurnsOrMirrorsItselfForItsDirection) {
    struct Case {
        SwipeDirection direction;
        float rotation;
        glm::vec3 scale;
    };
    auto* swipe = factory->CreateHint<SwipeHandHint>();
    // Each play starts from the last one's turn, so the order matters: right to left comes
    // after bottom to top.
    for (const Case& c : {Case{SwipeDirection::BottomToTop, 90.0f, {1, 1, 1}},
                          Case{SwipeDirection::RightToLeft, 0.0f, {-1, 1, 1}},
                          Case{SwipeDirection::TopToBottom, -90.0f, {1, 1, 1}},
                          Case{SwipeDirection::LeftToRight, 0.0f, {1, 1, 1}}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        swipe->Init({600, 400}, c.direction, false);
        swipe->Play();
        float z = swipe->GetTransform()->LocalEulerAngles().z;
        // Angles may be read back as 0 to 360, so a turn of -90 can come out as 270; 270 - 360
        // gives -90 again.
        if (z > 180.0f) z -= 360.0f;
        EXPECT_NEAR(z, c.rotation, 1e-3f);
        // Right to left is the plain left-to-right hand mirrored in x, not turned by 180 degrees,
        // which would put it upside down.
        EXPECT_EQ(swipe->GetTransform()->LocalScale(), c.scale);
        EXPECT_NEAR(glm::distance(At(Moved(swipe)), glm::vec2(600, 400)), 0.0f, kNear);
        Run(0.5);
        EXPECT_EQ(State(swipe), "hand_swipe");
        EXPECT_TRUE(swipe->IsAnimating());
        Run(1.1);
        EXPECT_FALSE(swipe->IsAnimating());
        EXPECT_EQ(State(swipe), "Idle");
    }
    swipe->Play();
    Run(0.5);
    swipe->Stop();
    // Checked without running a frame: Stop has to put the animator back to Idle at once.
    EXPECT_EQ(State(swipe), "Idle");
    EXPECT_FALSE(swipe->IsAnimating());
}

TEST_F(HandHintTest, TheFactoryCopiesTheTemplateOfExactlyTheAskedType) {
    // A scaled parent shows whether the copy keeps a local scale of 1; compensating for the parent
    // would give 0.5.
    factory->GetTransform()->SetLocalScale({2, 2, 1});
    auto* swipe = factory->CreateHint<SwipeHandHint>();
    ASSERT_NE(swipe, nullptr);
    Transform* copy = Moved(swipe);
    EXPECT_EQ(copy->Parent(), factory->GetTransform());
    EXPECT_EQ(copy->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(copy->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(copy->GetGameObject()->Name(), "SwipeHint");
    EXPECT_NE(factory->CreateHint<DragHandHint>(), nullptr);

    // With only the tap template left, asking for a swipe must return null, log one error and add
    // no child to the factory.
    factory->HintsTemplates = {
        HandHintFactory::HintTemplate::Of<TapHandHint>(HandHintTemplates::Tap())};
    size_t children = factory->GetTransform()->ChildCount();
    EXPECT_EQ(factory->CreateHint<SwipeHandHint>(), nullptr);
    EXPECT_EQ(factory->GetTransform()->ChildCount(), children);
    EXPECT_EQ(scene.ui.engine.Logs().Count("HandHintFactory: no hint template", LogLevel::Error),
              1);
}

struct ScreenCase {
    int width;
    int height;
};

// Counts how often each hint starts. A play is a frame where IsAnimating is true after a frame
// where it was false, so false, true, true, false, true counts as 2. Needing two starts per hint
// shows that the demo repeats its hints and does not just play them once.
TEST(HandHintsDemoTest, TheThreeHandsPlayOverAndOver) {
    for (ScreenCase screen :
         {ScreenCase{1920, 1080}, ScreenCase{2048, 1536}, ScreenCase{2520, 1080}}) {
        SCOPED_TRACE(screen.width);
        widgettest::WidgetTestScene scene(screen.width, screen.height);
        HandHintTemplates::BuildDemo(scene.lower);
        std::vector<framework::HandHintBase*> hints;
        for (auto* hint : scene.lower->GetComponentsInChildren<framework::HandHintBase>()) {
            hints.push_back(hint);
        }
        // Has to be an ASSERT: the loops below index hints 0 to 2 and would read past the end of a
        // shorter list.
        ASSERT_EQ(hints.size(), 3u);
        std::vector<int> plays(3, 0);
        std::vector<bool> was(3, false);
        std::string size = std::to_string(screen.width);
        size += 'x';
        size += std::to_string(screen.height);
        for (int frame = 0; frame < 60 * 9; ++frame) {
            scene.ui.engine.Frames(1);
            for (size_t i = 0; i < 3; ++i) {
                if (hints[i]->IsAnimating() && !was[i]) ++plays[i];
                was[i] = hints[i]->IsAnimating();
            }
            // Pictures are taken at two fixed frames, with the screen size in the name, such as
            // hand_hints_1920x1080.png, so the three screens do not overwrite each other.
            if (frame == 60) {
                EXPECT_TRUE(scene.Screenshot("hand_hints_moving_" + size + ".png"));
            }
            if (frame == 110) {
                EXPECT_TRUE(scene.Screenshot("hand_hints_" + size + ".png"));
            }
        }
        for (size_t i = 0; i < 3; ++i) EXPECT_GE(plays[i], 2) << "hint " << i;
    }
}

}  // namespace
