/*
 * Runs a DispatcherTimer on a live object and checks at which physics steps it ticks. A
 * StepCounter on the same object is the clock: the Tick handler notes its count in ticksAtStep,
 * and Steps runs the engine until the wanted number has passed. A step counts as 20 ms, and a tick
 * needs more than the interval, so 50 ms gives step 3.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/animation/DispatcherTimer.h"
#include "testkit/TestEngine.h"

using namespace engine;
using namespace std::chrono_literals;
using framework::DispatcherTimer;

namespace {

// Counts the physics steps its object receives; added before the timer, so it counts a
// step before the timer sees it.
class StepCounter : public MonoBehaviour {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

class DispatcherTimerTest : public ::testing::Test {
protected:
    DispatcherTimerTest() {
        engine.MakeScene();
        object = GameObject::Create("Timed");
        counter = object->AddComponent<StepCounter>();
        timer = object->AddComponent<DispatcherTimer>();
        // The handler reads the counter at the moment of the tick, so the counter has to be added
        // before the timer.
        timer->Tick.Subscribe([this](DispatcherTimer* sender) {
            EXPECT_EQ(timer, sender);
            ticksAtStep.push_back(counter->steps);
        });
        engine.Frames(1);  // both have started
        // Steps from the starting frame are dropped, so a test that begins its timer at once can
        // compare with plain step numbers.
        counter->steps = 0;
    }
    // Runs until `steps` more physics steps have passed.
    void Steps(int steps) {
        int until = counter->steps + steps;
        ASSERT_TRUE(engine.RunUntil([&] { return counter->steps >= until; }));
    }

    testkit::TestEngine engine;
    GameObject* object;
    StepCounter* counter;
    DispatcherTimer* timer;
    std::vector<int> ticksAtStep;
};

TEST_F(DispatcherTimerTest, TheIntervalComesFromIntervalOrElseFromMilliseconds) {
    struct Case {
        framework::TimeSpan interval;
        int milliseconds;
        bool looped;
        std::vector<int> ticks;  // at these steps, counted from Begin
    };
    // A tick comes at the first step after which more than the interval has been counted.
    for (const Case& c :
         {Case{0s, 0, false, {1}}, Case{0s, 0, true, {1, 2, 3, 4, 5, 6}},
          Case{50ms, 1000, false, {3}}, Case{0s, 50, false, {3}},
          // After two steps exactly 40 ms are counted: not yet more than it.
          Case{40ms, 0, false, {3}}, Case{-1s, 50, true, {3, 6}}, Case{50ms, 0, true, {3, 6}}}) {
        ticksAtStep.clear();
        timer->Interval = c.interval;
        timer->IntervalMilliseconds = c.milliseconds;
        timer->IsLooped = c.looped;
        // The counter runs on through the cases, so the steps noted are made relative to this
        // start.
        int start = counter->steps;
        timer->Begin();
        Steps(6);
        for (int& step : ticksAtStep) step -= start;
        EXPECT_EQ(c.ticks, ticksAtStep) << c.interval.count() << " s, " << c.milliseconds << " ms";
        EXPECT_EQ(c.looped, timer->IsEnabled);
        timer->Stop();
    }
    timer->Interval = 0s;
    timer->IntervalMilliseconds = 70;
    timer->Begin();
    // Begin writes the milliseconds into Interval, and a positive Interval wins from then on. That
    // is why each case above sets both fields anew.
    EXPECT_EQ(framework::TimeSpan(70ms), timer->Interval) << "Begin keeps the milliseconds";
}

// The handler calls Begin while the tick is still being delivered. The timer must end all the
// same, with one tick at step 3 and none in the seven steps after it.
TEST_F(DispatcherTimerTest, AOneShotTimerBegunAgainByItsHandlerStillEnds) {
    timer->Interval = 50ms;
    timer->Tick.Subscribe([this](DispatcherTimer*) { timer->Begin(); });
    timer->Begin();
    Steps(10);
    EXPECT_EQ(std::vector<int>{3}, ticksAtStep);
    EXPECT_FALSE(timer->IsEnabled);
}

TEST_F(DispatcherTimerTest, StopAndBeginStartOverFromTheFullInterval) {
    timer->Interval = 90ms;
    timer->Begin();
    Steps(3);
    timer->Stop();
    Steps(5);
    EXPECT_TRUE(ticksAtStep.empty());
    int restart = counter->steps;
    timer->Begin();
    Steps(5);
    // 90 ms need five steps (100 ms). Had the 60 ms from before Stop been kept, the tick would
    // come two steps after the restart.
    EXPECT_EQ(std::vector<int>{restart + 5}, ticksAtStep);
}

TEST_F(DispatcherTimerTest, DisablingStopsOrPausesOrRemovesTheTimer) {
    timer->Interval = 50ms;
    timer->Begin();
    Steps(2);
    timer->SetEnabled(false);
    Steps(5);
    timer->SetEnabled(true);
    Steps(5);
    // 40 of the 50 ms were counted before disabling, so a timer that merely paused would tick on
    // the first step after enabling.
    EXPECT_TRUE(ticksAtStep.empty()) << "by default a disabled timer stops for good";
    EXPECT_FALSE(timer->IsEnabled);

    timer->StopOnDisable = false;
    // The first part left the timer stopped, so it has to be begun again.
    timer->Begin();
    Steps(2);
    timer->SetEnabled(false);
    Steps(5);
    int enabledAt = counter->steps;
    timer->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(std::vector<int>{enabledAt + 1}, ticksAtStep)
        << "the count paused with 0.01 s left and went on";

    timer->DestroyOnDisable = true;
    // Deactivating the object counts as disabling too. Only the timer goes; the object and its
    // counter stay.
    object->SetActive(false);
    engine.Frames(1);
    EXPECT_EQ(nullptr, object->GetComponent<DispatcherTimer>());
    EXPECT_NE(nullptr, object->GetComponent<StepCounter>());
}

}  // namespace
