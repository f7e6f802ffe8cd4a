/*
 * Checks when engine routines, written as coroutines, start, wait, resume and end. StartRoutine on
 * an active object runs the coroutine up to its first co_await before returning, and engine.Frames
 * then drives the later steps. The coroutines report through references to the test's locals or
 * fixture members, which must therefore outlive them. Tick counts and recorded steps show exactly
 * how far a routine got before it finished, was stopped, threw or lost its owner.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "testkit/HostFixture.h"

using namespace engine;

namespace {

class Host : public MonoBehaviour {};

class RoutineTest : public testkit::HostFixture<Host> {
protected:
    std::vector<std::string> steps;
};

Routine Counter(std::vector<std::string>& steps) {
    steps.push_back("first");
    co_await NextFrame();
    steps.push_back("frame " + std::to_string(Time::FrameCount()));
    co_await Seconds(0.5);
    steps.push_back("after half a second");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartThenWaitsResumeOnLaterFrames) {
    engine.Frames(1);
    host->StartRoutine(Counter(steps));
    EXPECT_EQ((std::vector<std::string>{"first"}), steps);
    engine.Frames(1);
    // One frame passed before the start, so the resume falls in frame 2.
    EXPECT_EQ("frame 2", steps.back());
    double started = Time::TimeSinceStart();
    ASSERT_TRUE(engine.RunUntil([&] { return steps.size() == 3; }));
    EXPECT_GE(Time::TimeSinceStart() - started, 0.5 - 1e-6);
    // A wait can end only on a frame boundary, so it may overshoot by up to one frame of 1/60 s.
    EXPECT_LT(Time::TimeSinceStart() - started, 0.5 + 1.0 / 60 + 1e-6);
}

TEST_F(RoutineTest, SecondsFollowScaledTime) {
    Time::SetTimeScale(0.5f);
    bool done = false;
    // The flag is a parameter, not a capture: parameters live in the coroutine frame, while the
    // lambda object dies at the end of this statement.
    host->StartRoutine([](bool& flag) -> Routine {
        co_await Seconds(1.0);
        flag = true;
    }(done));
    engine.Frames(100);  // 1.67 s of frames is 0.83 s of game time at half speed
    EXPECT_FALSE(done);
    // 125 frames are 2.08 s, or 1.04 s at half speed, just past the wait.
    engine.Frames(25);
    EXPECT_TRUE(done);
    Time::SetTimeScale(1.0f);
}

Routine Child(std::vector<std::string>& steps) {
    steps.push_back("child start");
    co_await NextFrame();
    steps.push_back("child end");
}
Routine Parent(std::vector<std::string>& steps) {
    steps.push_back("parent start");
    co_await Child(steps);
    steps.push_back("parent end");
    co_await Until([] { return Time::FrameCount() >= 10; });
    steps.push_back("until");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesTheCallerWhenItEnds) {
    host->StartRoutine(Parent(steps));
    EXPECT_EQ((std::vector<std::string>{"parent start", "child start"}), steps);
    // One frame is enough for both: the child's end resumes the parent at once, without waiting
    // for another frame.
    engine.Frames(1);
    EXPECT_EQ((std::vector<std::string>{"parent start", "child start", "child end", "parent end"}),
              steps);
    engine.Frames(20);
    EXPECT_EQ("until", steps.back());
    EXPECT_EQ(0u, engine->Routines().RunningCount());
}

// Counts one tick inside StartRoutine and one per frame after it, so n frames give n + 1 ticks.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, RoutinesEndOnStopDeactivationAndDestructionButNotOnDisable) {
    int byHandle = 0, byDeactivation = 0, byDisable = 0;
    RoutineHandle handle = host->StartRoutine(Forever(byHandle));
    host->StartRoutine(Forever(byDeactivation));
    engine.Frames(2);
    host->StopRoutine(handle);
    EXPECT_FALSE(engine->Routines().IsRunning(handle));
    // byHandle stays at 1 + 2 = 3 after the stop, while byDeactivation goes on to 1 + 2 + 2 = 5.
    engine.Frames(2);
    EXPECT_EQ(3, byHandle);

    object->SetActive(false);
    engine.Frames(2);
    EXPECT_EQ(5, byDeactivation);
    // The object must be active again, or the next StartRoutine would start nothing.
    object->SetActive(true);

    host->StartRoutine(Forever(byDisable));
    host->SetEnabled(false);
    engine.Frames(2);
    EXPECT_EQ(3, byDisable) << "a switched-off behaviour keeps its routines";

    GameObject::Destroy(object);
    engine.Frames(3);
    EXPECT_EQ(0u, engine->Routines().RunningCount());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectStartsNothing) {
    int ticks = 0;
    object->SetActive(false);
    RoutineHandle handle = host->StartRoutine(Forever(ticks));
    EXPECT_FALSE(handle);
    EXPECT_EQ(0, ticks);
    EXPECT_EQ(1, engine.Logs().Count("inactive", LogLevel::Warning));
}

// The handle comes by reference because it is assigned only after StartRoutine returns; the first
// step has already run by then, so it is read only after a frame's wait.
Routine StopsItself(Host* host, int& ticks, RoutineHandle& self) {
    ++ticks;
    co_await NextFrame();
    ++ticks;
    host->StopRoutine(self);
    co_await NextFrame();
    ++ticks;
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    int ticks = 0;
    RoutineHandle self;
    self = host->StartRoutine(StopsItself(host, ticks, self));
    engine.Frames(4);
    EXPECT_EQ(2, ticks);

    bool after = false;
    host->StartRoutine([](GameObject* owner, bool& flag) -> Routine {
        co_await NextFrame();
        // The owner goes away while its own routine is running; the step after the next wait must
        // not happen.
        GameObject::DestroyImmediate(owner);
        co_await NextFrame();
        flag = true;
    }(object, after));
    engine.Frames(4);
    EXPECT_FALSE(after);
    EXPECT_EQ(0u, engine->Routines().RunningCount());
}

TEST_F(RoutineTest, FixedStepAndEndOfFrameWaits) {
    std::vector<std::string> order;
    class Late : public MonoBehaviour {
    public:
        std::vector<std::string>* order = nullptr;

    protected:
        void LateUpdate() override { order->push_back("late"); }
    };
    auto* late = object->AddComponent<Late>();
    late->order = &order;
    engine.Frames(1);
    order.clear();
    host->StartRoutine([](std::vector<std::string>& o) -> Routine {
        co_await EndOfFrame();
        o.push_back("end of frame");
        co_await NextFixedStep();
        o.push_back("fixed");
    }(order));
    engine.Frames(1);
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ("late", order[0]);
    EXPECT_EQ("end of frame", order[1]);
    engine.Frames(2);
    // Later frames add more "late" entries, so the fixed step is searched for instead of expected
    // at an index.
    EXPECT_NE(std::find(order.begin(), order.end(), "fixed"), order.end());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    int ticks = 0;
    host->StartRoutine(Forever(ticks));
    host->StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("bad step");
    }());
    engine.Frames(3);
    EXPECT_EQ(1, engine.Logs().Count("bad step", LogLevel::Error));
    // One tick at the start plus three frames: the neighbour's exception cost this routine
    // nothing.
    EXPECT_EQ(4, ticks);
    EXPECT_EQ(1u, engine->Routines().RunningCount());
}

}  // namespace
