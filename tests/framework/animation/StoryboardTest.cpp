/*
 * Runs storyboards of float and quaternion animations on a test engine and checks the values they
 * tick, the frame they complete on and whether the component is still on its object. The fixture
 * makes one object; Numbers builds an animation that records into values and frames, and Begin
 * puts animations on a new storyboard and starts it. A test then advances engine time and reads
 * the records. These last for a whole test, so one that runs several storyboards resets them where
 * an old entry could satisfy the next check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/QuaternionAnimation.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"
#include "framework/easing/BackEase.h"
#include "testkit/TestEngine.h"

using namespace engine;
using namespace framework;
using namespace std::chrono_literals;

namespace {

class StoryboardTest : public ::testing::Test {
protected:
    StoryboardTest() {
        engine.MakeScene();
        object = GameObject::Create("Animated");
    }

    std::shared_ptr<DoubleAnimation> Numbers(float from, float to, TimeSpan duration) {
        auto animation = std::make_shared<DoubleAnimation>();
        animation->From = from;
        animation->To = to;
        animation->Duration = duration;
        animation->Tick.Subscribe([this](float value) {
            values.push_back(value);
            frames.push_back(Time::FrameCount());
        });
        return animation;
    }
    // Completed is subscribed before the start, so a completion on the very first frame is
    // recorded too. The component belongs to the object and removes itself on completion, so the
    // returned pointer is good only until then; Present() tells whether it is still there.
    Storyboard* Begin(std::vector<std::shared_ptr<SimpleAnimationBase>> children) {
        auto* storyboard = object->AddComponent<Storyboard>();
        storyboard->Children = std::move(children);
        storyboard->Completed.Subscribe([this, storyboard](Storyboard* sender) {
            EXPECT_EQ(storyboard, sender);
            completedFrame = Time::FrameCount();
        });
        storyboard->Begin();
        return storyboard;
    }
    Storyboard* Present() const { return object->GetComponent<Storyboard>(); }

    testkit::TestEngine engine;
    GameObject* object;
    std::vector<float> values;
    std::vector<uint64_t> frames;
    // Zero stands for "not completed", which is why tests set it back to 0 before another run.
    uint64_t completedFrame = 0;
};

TEST_F(StoryboardTest, ALinearRunEndsExactlyOnToAndCompletesOneFrameLater) {
    Begin({Numbers(0, 10, 1s)});
    // Half a second more than the run, to leave room for the frame on which completion is raised.
    engine.Seconds(1.5);
    ASSERT_GE(values.size(), 59u);
    EXPECT_GT(values.front(), 0.0f) << "the first tick is one frame into the run";
    // The run covers 10 in one second, so a first value under 0.2 means a first step shorter than
    // 0.02 s.
    EXPECT_LT(values.front(), 0.2f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(10.0f, values.back());
    EXPECT_EQ(frames.back() + 1, completedFrame);
    EXPECT_EQ(nullptr, Present()) << "a completed storyboard removes itself";
}

TEST_F(StoryboardTest, AutoReverseRunsBackOnceOrForever) {
    // The flag is set after the run has begun, through the animation shared with the storyboard,
    // so it has to be read during the run and not only at the start.
    Begin({Numbers(0, 10, 500ms)})->Children[0]->AutoReverse = true;
    engine.Seconds(1.5);
    auto top = std::max_element(values.begin(), values.end());
    EXPECT_EQ(10.0f, *top);
    // max_element finds the first 10; top + 1 includes it in the rising half, and the falling half
    // starts from it as well.
    EXPECT_TRUE(std::is_sorted(values.begin(), top + 1));
    EXPECT_TRUE(std::is_sorted(top, values.end(), std::greater<float>()));
    EXPECT_EQ(0.0f, values.back());
    EXPECT_NE(0u, completedFrame);

    values.clear();
    completedFrame = 0;
    auto forever = Numbers(0, 10, 200ms);
    forever->AutoReverse = true;
    forever->RepeatForever = true;
    Begin({forever});
    engine.Seconds(3.0);
    EXPECT_EQ(0u, completedFrame);
    EXPECT_NE(nullptr, Present());
    // One cycle is 200 ms up and 200 ms down, so 3.0 s holds seven and a half. Seven exact hits at
    // either end show that each turn ticks the end value itself, not one near it.
    EXPECT_GE(std::count(values.begin(), values.end(), 10.0f), 7);
    EXPECT_GE(std::count(values.begin(), values.end(), 0.0f), 7);
}

TEST_F(StoryboardTest, AnOvershootingEaseCarriesTheValuePastTo) {
    auto animation = Numbers(0, 1, 1s);
    auto back = std::make_shared<BackEase>();
    back->SetEasingMode(EasingMode::EaseOut);
    animation->SetEasingFunction(back);
    Begin({animation});
    engine.Seconds(1.5);
    // Back is -0.0877 at its middle, so eased out it reaches 1 + 0.0877 = 1.0877 there. A value
    // clamped to To would fail the bound of 1.05.
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 1.05f);
    EXPECT_EQ(1.0f, values.back());
}

TEST_F(StoryboardTest, QuaternionsTurnPastToWithAnOvershootingEase) {
    auto turn = std::make_shared<QuaternionAnimation>();
    turn->To = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    turn->Duration = 1s;
    auto back = std::make_shared<BackEase>();
    back->SetEasingMode(EasingMode::EaseOut);
    turn->SetEasingFunction(back);
    float largest = 0.0f;
    glm::quat last{};
    turn->Tick.Subscribe([&](glm::quat rotation) {
        largest = std::max(largest, glm::degrees(glm::angle(rotation)));
        last = rotation;
    });
    Begin({turn});
    engine.Seconds(1.5);
    // The same overshoot on 90 degrees gives about 97.9, so the rotation has to be extrapolated
    // beyond To; an interpolation held to the range 0 to 1 would stop at 90.
    EXPECT_GT(largest, 95.0f);
    EXPECT_NEAR(90.0f, glm::degrees(glm::angle(last)), 1e-3f);
}

TEST_F(StoryboardTest, StopRaisesNoCompletionAndKeepsTheComponentWhenAsked) {
    Storyboard* storyboard = Begin({Numbers(0, 10, 1s)});
    // Has to be set before Stop, because the same component is started again below.
    storyboard->IsDestroyOnStop = false;
    engine.Seconds(0.3);
    storyboard->Stop();
    size_t ticks = values.size();
    engine.Seconds(1.5);
    EXPECT_EQ(ticks, values.size());
    EXPECT_EQ(0u, completedFrame);
    ASSERT_EQ(storyboard, Present());

    storyboard->Begin();
    engine.Seconds(1.5);
    EXPECT_EQ(10.0f, values.back());
    EXPECT_NE(0u, completedFrame);
    EXPECT_EQ(nullptr, Present());

    Begin({Numbers(0, 10, 1s)})->Stop();
    // A frame passes before the check, so it does not rest on the removal happening inside Stop.
    engine.Frames(1);
    EXPECT_EQ(nullptr, Present()) << "by default Stop removes the storyboard";
}

TEST_F(StoryboardTest, WithoutChildrenOrListenersOrTime) {
    Begin({});
    engine.Frames(1);
    EXPECT_NE(0u, completedFrame) << "nothing to run: complete on the first frame";

    completedFrame = 0;
    auto unheard = std::make_shared<DoubleAnimation>();
    unheard->To = 1;
    unheard->Duration = 100ms;
    Begin({unheard});
    engine.Seconds(2.0);
    EXPECT_EQ(0u, completedFrame) << "an animation nobody listens to never ends";
    EXPECT_TRUE(unheard->IsEnabled);
    // This storyboard would run on without end, and Present() could find it in place of a later
    // one, so it is stopped by hand.
    Present()->Stop();
    engine.Frames(1);

    auto instant = Numbers(3, 7, 0s);
    Begin({instant});
    engine.Frames(3);
    // Comparing the whole vector shows there was a single tick, at To, and that From was not
    // ticked.
    EXPECT_EQ(std::vector<float>{7.0f}, values) << "a zero duration ends on its first tick";
    EXPECT_NE(0u, completedFrame);
}

TEST_F(StoryboardTest, BeginTimeDelaysOrSkipsAhead) {
    auto delayed = Numbers(0, 10, 500ms);
    // A negative begin time is a delay: the run goes from 0.5 s to 1.0 s, so nothing has ticked at
    // 0.45 s and it is over at 1.45 s.
    delayed->BeginTime = -500ms;
    Begin({delayed});
    engine.Seconds(0.45);
    EXPECT_TRUE(values.empty());
    engine.Seconds(1.0);
    EXPECT_FALSE(values.empty());
    EXPECT_EQ(10.0f, values.back());

    values.clear();
    auto ahead = Numbers(0, 10, 1s);
    // A positive one skips ahead: 500 ms into a run of 1 s is 5 of 10, and the tolerance of 0.2
    // covers the one frame that has passed.
    ahead->BeginTime = 500ms;
    Storyboard* running = Begin({ahead});
    engine.Frames(1);
    running->Stop();
    ASSERT_EQ(1u, values.size());
    EXPECT_NEAR(5.0f, values[0], 0.2f);

    values.clear();
    completedFrame = 0;
    auto never = Numbers(0, 10, 200ms);
    never->BeginTime = 300ms;
    Begin({never});
    engine.Frames(2);
    EXPECT_TRUE(values.empty()) << "a duration shorter than the begin time never runs";
    EXPECT_NE(0u, completedFrame);
}

TEST_F(StoryboardTest, AnInactiveObjectPausesItsStoryboard) {
    Begin({Numbers(0, 10, 1s)});
    engine.Seconds(0.5);
    float reached = values.back();
    object->SetActive(false);
    // Longer than what is left of the run, so a storyboard that kept counting time would have
    // ended at 10.
    engine.Seconds(2.0);
    object->SetActive(true);
    engine.Frames(1);
    EXPECT_NEAR(reached, values.back(), 0.2f);
    EXPECT_EQ(0u, completedFrame);
}

TEST_F(StoryboardTest, AnEmptyEasingFunctionFallsBackToLinear) {
    auto animation = Numbers(0, 10, 1s);
    animation->SetEasingFunction(nullptr);
    EXPECT_EQ(1, engine.Logs().Count("empty easing function", LogLevel::Warning));
    // The empty child is reported by its index and passed over, while child 0 runs as usual: half
    // of 1 s gives 5.
    Begin({animation, nullptr});
    EXPECT_EQ(1, engine.Logs().Count("child 1 is empty", LogLevel::Warning));
    engine.Seconds(0.5);
    EXPECT_NEAR(5.0f, values.back(), 0.3f);
}

}  // namespace
