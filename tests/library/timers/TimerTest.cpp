/*
 * Drives countdown and count-up timers through simulated game time and checks what they report,
 * when, and in which order. A Journal subscribed through Watch collects the Elapsed and Finished
 * events, while Note adds the completion callback to the same event list. Each running timer
 * borrows a frame timer, a child of the shared "_Timers" object that is active while in use, so
 * counting active children shows whether a run gave its frame timer back. Time moves only when a
 * test advances the engine, which makes it possible to check what happens inside a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "library/timers/FrameTimer.h"
#include "library/timers/Timer.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::FrameTimer;
using library::Timer;

namespace {

class TimerTest : public ::testing::Test {
protected:
    TimerTest() { engine.MakeScene(); }

    // Records what a timer reports, with the game time of each report.
    struct Journal {
        std::vector<float> elapsed;
        std::vector<double> elapsedAt;
        std::vector<std::string> events;
        double finishedAt = -1;
    };
    // The handlers hold the journal by reference, so it must exist for as long as the timer can
    // still report.
    static void Watch(Timer& timer, Journal& journal) {
        timer.Elapsed.Subscribe([&journal](float value) {
            journal.elapsed.push_back(value);
            journal.elapsedAt.push_back(Time::TimeSinceStart());
        });
        timer.Finished.Subscribe([&journal] {
            journal.events.push_back("Finished");
            journal.finishedAt = Time::TimeSinceStart();
        });
    }
    static std::function<void()> Note(Journal& journal, std::string what) {
        // The text is copied into the closure because the callback runs long after this call has
        // returned.
        return [&journal, what] { journal.events.push_back(what); };
    }

    // How long a countdown of `delay` takes when nothing else happens to its timer.
    double LoneRunSeconds(float delay) {
        Timer lone;
        bool done = false;
        double started = Time::TimeSinceStart();
        lone.Start(delay, [&done] { done = true; });
        EXPECT_TRUE(engine.RunUntil([&done] { return done; }, delay + 1.0));
        return Time::TimeSinceStart() - started;
    }

    static GameObject* Pool() { return GameObject::Find("_Timers"); }
    static int ActiveFrameTimers() {
        int active = 0;
        // The pool object does not exist until some timer has needed it, which counts as no active
        // frame timers.
        if (GameObject* pool = Pool()) {
            // Freed frame timers stay in the pool as inactive children, so only the active ones
            // are counted.
            for (const auto& child : pool->Children()) active += child->ActiveSelf() ? 1 : 0;
        }
        return active;
    }

    testkit::TestEngine engine;
};

TEST_F(TimerTest, ANonPositiveDelayCompletesInsideStart) {
    for (float delay : {0.0f, -1.0f}) {
        Timer timer;
        Journal journal;
        Watch(timer, journal);
        timer.Start(delay, Note(journal, "callback"));
        // No frame has run yet, so both events must have come from within Start, Finished first.
        EXPECT_EQ((std::vector<std::string>{"Finished", "callback"}), journal.events) << delay;
        EXPECT_TRUE(journal.elapsed.empty());
        EXPECT_FALSE(timer.IsRunning());
        EXPECT_EQ(0, ActiveFrameTimers());
        engine.Frames(10);
        EXPECT_EQ(2u, journal.events.size()) << "nothing more comes later";
    }
}

TEST_F(TimerTest, CountdownReportsEveryStepThenFinishesThenCallsBack) {
    struct Case {
        float delay;
        float step;
        size_t reports;      // the delay, each positive value left, then 0
        double completesAt;  // seconds after the start
    };
    // 0.3 - 0.1 - 0.1 - 0.1 in single precision is still a hair above zero: a fourth step.
    for (Case c : {Case{1.0f, 0.1f, 11, 1.0}, Case{0.3f, 0.1f, 5, 0.4}, Case{1.0f, 0.25f, 5, 1.0},
                   Case{2.0f, 0.02f, 21, 2.0}}) {
        Timer timer;
        Journal journal;
        Watch(timer, journal);
        double started = Time::TimeSinceStart();
        // The last case asks for a step of 0.02 but gets 21 reports: the first one plus 20 steps
        // over 2 seconds, 0.1 each, because a step below the default is raised to it.
        timer.Start(c.delay, c.step, Note(journal, "callback"));
        // The first report is made inside Start and carries the full delay.
        ASSERT_EQ(1u, journal.elapsed.size());
        EXPECT_EQ(c.delay, journal.elapsed[0]);
        EXPECT_TRUE(timer.IsRunning());
        EXPECT_EQ(c.delay, timer.TimeLeft());
        EXPECT_EQ(0.0f, timer.TimeSpent());

        ASSERT_TRUE(engine.RunUntil([&] { return !journal.events.empty(); }, c.delay + 1.0));
        EXPECT_EQ((std::vector<std::string>{"Finished", "callback"}), journal.events);
        EXPECT_EQ(c.reports, journal.elapsed.size()) << c.delay << " by " << c.step;
        EXPECT_EQ(0.0f, journal.elapsed.back());
        // Mirrors the lower limit the timer puts on its step, so the spacing check uses the step
        // really applied.
        float step = std::max(c.step, Timer::DEFAULT_STEP);
        for (size_t i = 1; i < journal.elapsed.size(); ++i) {
            EXPECT_LT(journal.elapsed[i], journal.elapsed[i - 1]);
            EXPECT_GE(journal.elapsedAt[i] - journal.elapsedAt[i - 1], step - 1e-6)
                << "reports come a whole step apart";
        }
        // A step can end only on a frame, so lateness adds up with the number of steps. Two frames
        // per report are allowed, for example 5 * 2/60, about 0.17 seconds, for five reports.
        EXPECT_NEAR(c.completesAt, journal.finishedAt - started, 2.0 / 60 * c.reports);
        EXPECT_FALSE(timer.IsRunning());
        EXPECT_EQ(0.0f, timer.TimeLeft());
        EXPECT_EQ(0, ActiveFrameTimers());
    }
}

TEST_F(TimerTest, ThePointThreeCountdownReportsATinyRemainderBeforeZero) {
    Timer timer;
    Journal journal;
    Watch(timer, journal);
    // A null callback is allowed; the run then ends with the Finished event alone.
    timer.Start(0.3f, nullptr);
    engine.Seconds(1.0);
    ASSERT_EQ(5u, journal.elapsed.size());
    EXPECT_NEAR(0.2f, journal.elapsed[1], 1e-6f);
    EXPECT_NEAR(0.1f, journal.elapsed[2], 1e-6f);
    // The third subtraction leaves a value just above zero, which is reported and costs one more
    // step before the final 0.
    EXPECT_GT(journal.elapsed[3], 0.0f);
    EXPECT_LT(journal.elapsed[3], 1e-6f);
    EXPECT_EQ((std::vector<std::string>{"Finished"}), journal.events);
}

TEST_F(TimerTest, StopEndsARunSilentlyAndFreesItsFrameTimer) {
    Timer timer;
    Journal journal;
    Watch(timer, journal);
    timer.Stop();  // idle: nothing to do
    timer.Start(1.0f, Note(journal, "callback"));
    engine.Seconds(0.35);
    EXPECT_EQ(1, ActiveFrameTimers());
    // Taken before Stop, so a report made by Stop itself would be noticed too.
    size_t reports = journal.elapsed.size();
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(0, ActiveFrameTimers());
    // Runs well past the original end at 1 second, where a run that was not really stopped would
    // complete.
    engine.Seconds(1.5);
    EXPECT_TRUE(journal.events.empty());
    EXPECT_EQ(reports, journal.elapsed.size());
}

TEST_F(TimerTest, StartingARunningTimerDropsTheOldRunAndItsCallback) {
    Timer timer;
    Journal journal;
    Watch(timer, journal);
    timer.Start(0.5f, Note(journal, "old"));
    engine.Seconds(0.3);
    timer.Start(0.5f, Note(journal, "new"));
    EXPECT_EQ(0.5f, journal.elapsed.back()) << "the new run starts from its full delay";
    // The restart must not leave the old run's frame timer active beside the new one.
    EXPECT_EQ(1, ActiveFrameTimers());
    // Keeps just the last report, which is the first one of the new run, so the list can be
    // compared with that of a fresh timer.
    journal.elapsed.erase(journal.elapsed.begin(), journal.elapsed.end() - 1);
    // A fresh timer started at the same moment shows what the new run must do.
    Timer fresh;
    Journal expected;
    Watch(fresh, expected);
    // No frame passes between the two starts, so both runs see the same frames and their times can
    // be compared exactly.
    fresh.Start(0.5f, Note(expected, "new"));

    // This is 0.7 seconds after the first start but only 0.4 after the second, so the old run
    // would be over and the new one is not.
    engine.Seconds(0.4);
    EXPECT_TRUE(journal.events.empty()) << "the old run would have ended by now";
    ASSERT_TRUE(engine.RunUntil([&] { return !journal.events.empty(); }, 1.0));
    EXPECT_EQ((std::vector<std::string>{"Finished", "new"}), journal.events);
    EXPECT_EQ(expected.finishedAt, journal.finishedAt);
    EXPECT_EQ(expected.elapsed, journal.elapsed) << "no report of the old run comes between";

    engine.Seconds(1.0);
    EXPECT_EQ(2u, journal.events.size()) << "the new run completes once";
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(0, ActiveFrameTimers());
}

TEST_F(TimerTest, TimersSharePooledFrameTimersNamedInOrder) {
    Timer first, second, third;
    first.Start(0.2f, nullptr);
    second.Start(0.2f, nullptr);
    GameObject* pool = Pool();
    ASSERT_NE(nullptr, pool);
    ASSERT_EQ(2u, pool->Children().size());
    EXPECT_EQ("Timer_0", pool->Children()[0]->Name());
    EXPECT_EQ("Timer_1", pool->Children()[1]->Name());
    EXPECT_EQ(2, ActiveFrameTimers());

    engine.Seconds(0.5);
    EXPECT_EQ(0, ActiveFrameTimers());
    // Both children are free now, so the pool must hand out an existing one and stay at two.
    third.Start(0.2f, nullptr);
    EXPECT_EQ(2u, pool->Children().size());
    EXPECT_TRUE(pool->Children()[0]->ActiveSelf()) << "the first free one is reused";
}

TEST_F(TimerTest, CountUpReportsTheTimeSpentEveryFrameUntilStopped) {
    Timer timer;
    Journal journal;
    Watch(timer, journal);
    // Without a delay the timer counts up, and Elapsed carries the time spent instead of the time
    // left.
    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    engine.Frames(60);
    // Leaves room for one of the 60 frames to pass without a report.
    ASSERT_GE(journal.elapsed.size(), 59u);
    for (size_t i = 1; i < journal.elapsed.size(); ++i) {
        EXPECT_GT(journal.elapsed[i], journal.elapsed[i - 1]);
    }
    // Sixty frames are about one second; the tolerance is one and a half frames.
    EXPECT_NEAR(1.0f, timer.TimeSpent(), 1.5f / 60);
    EXPECT_EQ(0.0f, timer.TimeLeft());
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(0.0f, timer.TimeSpent());
    size_t reports = journal.elapsed.size();
    engine.Frames(10);
    EXPECT_EQ(reports, journal.elapsed.size());
    EXPECT_TRUE(journal.events.empty()) << "a count-up never finishes";
}

TEST_F(TimerTest, ATimerCanBeRestartedFromItsOwnCompletion) {
    Timer timer;
    int finishes = 0;
    timer.Finished.Subscribe([&] { ++finishes; });
    std::vector<double> peeksAt;
    // Named and captured by reference so that it can pass itself to Start again, which a plain
    // lambda could not do.
    std::function<void()> peek = [&] {
        peeksAt.push_back(Time::TimeSinceStart());
        timer.Start(0.5f, peek);
    };
    // Measured before the timer starts, since it advances the clock and would otherwise eat into
    // the first run.
    double oneRun = LoneRunSeconds(0.5f);
    ASSERT_GE(oneRun, 0.5);
    double started = Time::TimeSinceStart();
    timer.Start(0.5f, peek);
    // The third completion has already started a fourth run, which is why the timer is still
    // running afterwards.
    ASSERT_TRUE(engine.RunUntil([&] { return peeksAt.size() == 3; }, 3.0));
    EXPECT_EQ(3, finishes);
    // Every run lasts as long as a lone one, counted from the completion that started it.
    double previous = started;
    for (double at : peeksAt) {
        // The tolerance is far below one frame, so a restart that lost or gained even a single
        // frame would fail.
        EXPECT_NEAR(oneRun, at - previous, 1e-9);
        previous = at;
    }
    EXPECT_TRUE(timer.IsRunning());
    engine.Frames(1);
    EXPECT_EQ(1, ActiveFrameTimers()) << "the finishing frame timer is freed after its handlers";
    // A restart happens while the finishing frame timer is still in use, so it takes a second one.
    // Later restarts alternate between the two and the pool does not grow.
    EXPECT_EQ(2u, Pool()->Children().size());
    timer.Stop();
    engine.Seconds(1.0);
    EXPECT_EQ(3u, peeksAt.size());
    EXPECT_EQ(3, finishes);
}

TEST_F(TimerTest, ARunStartedByAFinishedHandlerKeepsItsCallbackForItsOwnEnd) {
    Timer timer;
    Journal journal;
    bool restarted = false;
    timer.Finished.Subscribe([&] {
        journal.events.push_back("Finished");
        // Restarts once only; otherwise every finish would replace the run and no callback would
        // ever be reached.
        if (restarted) return;
        restarted = true;
        timer.Start(0.5f, Note(journal, "second run's callback"));
    });
    timer.Start(0.5f, Note(journal, "first run's callback"));
    ASSERT_TRUE(engine.RunUntil([&] { return !journal.events.empty(); }, 1.0));
    // The restart replaced the first run, so its callback is dropped, and the second run's
    // callback must not be called in its place.
    EXPECT_EQ((std::vector<std::string>{"Finished"}), journal.events);
    EXPECT_TRUE(timer.IsRunning());
    ASSERT_TRUE(engine.RunUntil([&] { return journal.events.size() == 3; }, 1.0));
    EXPECT_EQ((std::vector<std::string>{"Finished", "Finished", "second run's callback"}),
              journal.events);
}

TEST_F(TimerTest, AFinishedHandlerThatStopsTheTimerDropsTheCallback) {
    Timer timer;
    Journal journal;
    // Finished is raised before the callback, which gives the handler the chance to cancel it.
    timer.Finished.Subscribe([&] { timer.Stop(); });
    timer.Start(0.2f, Note(journal, "callback"));
    engine.Seconds(0.5);
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(TimerTest, LosingTheFrameTimerEndsTheRunWithoutEvents) {
    Timer timer;
    Journal journal;
    Watch(timer, journal);
    timer.Start(0.5f, Note(journal, "callback"));
    // Takes the frame timer away from under the running timer by destroying its parent.
    GameObject::Destroy(Pool());
    engine.Frames(1);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(0.0f, timer.TimeLeft());
    engine.Seconds(1.0);
    EXPECT_TRUE(journal.events.empty());
    // Stopping after the loss must do no harm and leave the timer usable for the next start.
    timer.Stop();

    timer.Start(0.2f, Note(journal, "after"));
    ASSERT_NE(nullptr, Pool()) << "a new pool parent is made";
    engine.Seconds(0.4);
    EXPECT_EQ((std::vector<std::string>{"Finished", "after"}), journal.events);
}

TEST_F(TimerTest, DestroyingARunningTimerFreesItsFrameTimer) {
    // Declared outside the block so that it outlives the timer and would still record a late
    // event.
    Journal journal;
    {
        Timer timer;
        Watch(timer, journal);
        timer.Start(0.3f, Note(journal, "callback"));
        EXPECT_EQ(1, ActiveFrameTimers());
    }
    EXPECT_EQ(0, ActiveFrameTimers());
    engine.Seconds(0.5);
    // The single report is the full delay given by Start; nothing was added on destruction or
    // later.
    EXPECT_EQ(1u, journal.elapsed.size());
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(TimerTest, ATimerWithoutAnySceneLogsAndStaysIdle) {
    // Without a scene there is nowhere to create the pool object.
    engine->Scenes().UnloadScene("Test");
    Timer timer;
    bool called = false;
    // A zero delay normally completes inside Start, so the callback staying silent shows that a
    // frame timer is required even for a run that would not wait.
    timer.Start(0.0f, [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(1,
              engine.Logs().Count("Timer: can't start due to null mono timer!", LogLevel::Error));
}

}  // namespace
