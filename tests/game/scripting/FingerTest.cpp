/*
 * Plays gestures with a game::Finger on a running test engine and checks the pointer events the
 * engine reads back. The tests queue gestures, then Run() alternates finger steps and frames until
 * the finger is no longer busy. What it collects stays in seen, so a second Run() in the same test
 * appends to the first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/scripting/Finger.h"
#include "testkit/TestEngine.h"

namespace {

using Phase = engine::PointerEvent::Phase;

struct Seen {
    engine::PointerEvent event;
    double time;
};

// Steps the finger a frame at a time, as the scripted sessions do, and keeps every pointer
// change the engine read, with the number of frames the gesture took after its release.
class FingerTest : public ::testing::Test {
protected:
    void Run() {
        framesAfterRelease = -1;
        while (finger.Busy()) {
            finger.Step();
            engine.Frames(1);
            // Counted before this frame's events are read, so the release frame itself is 0 and
            // the frame after it is 1.
            if (framesAfterRelease >= 0) ++framesAfterRelease;
            for (const engine::PointerEvent& event : engine::Input::PointerEvents()) {
                seen.push_back({event, engine::Time::TimeSinceStart()});
                if (event.phase == Phase::Ended) framesAfterRelease = 0;
            }
        }
    }
    testkit::TestEngine engine;
    game::Finger finger;
    std::vector<Seen> seen;
    // -1 means that no release has been seen in the current Run().
    int framesAfterRelease = -1;
};

TEST_F(FingerTest, ADragPressesAtItsStartMovesSteadilyAndReleasesAtItsEnd) {
    finger.Drag({100, 200}, {500, 600}, 0.25);
    EXPECT_TRUE(finger.Busy());
    Run();
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(Phase::Began, seen.front().event.phase);
    EXPECT_EQ(glm::vec2(100, 200), seen.front().event.position);
    EXPECT_EQ(Phase::Ended, seen.back().event.phase);
    EXPECT_EQ(glm::vec2(500, 600), seen.back().event.position);
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(Phase::Moved, seen[i].event.phase) << i;
        EXPECT_GE(seen[i].event.position.x, seen[i - 1].event.position.x)
            << "the finger never goes back";
    }
    EXPECT_EQ(glm::vec2(500, 600), seen[seen.size() - 2].event.position)
        << "it arrives before it lets go";
    // The tolerance leaves room for frame steps, as events are stamped after a frame has run.
    EXPECT_NEAR(0.25, seen[seen.size() - 2].time - seen.front().time, 0.04);
    EXPECT_EQ(2, framesAfterRelease) << "the gesture ends two frames after the release";
    EXPECT_FALSE(finger.IsDown());
}

TEST_F(FingerTest, AHoldStaysDownForItsTimeAndATapReleasesAtOnce) {
    finger.Hold({300, 300}, 0.5);
    finger.Tap({700, 100});
    Run();
    // Exactly four events also proves that the hold sends no moves and that the tap waits for it.
    ASSERT_EQ(4u, seen.size());
    EXPECT_EQ(Phase::Began, seen[0].event.phase);
    EXPECT_EQ(Phase::Ended, seen[1].event.phase);
    EXPECT_GE(seen[1].time - seen[0].time, 0.5);
    EXPECT_LT(seen[1].time - seen[0].time, 0.55);
    EXPECT_EQ(Phase::Began, seen[2].event.phase);
    EXPECT_EQ(glm::vec2(700, 100), seen[2].event.position);
    EXPECT_EQ(Phase::Ended, seen[3].event.phase);
    EXPECT_EQ(glm::vec2(700, 100), seen[3].event.position);
}

TEST_F(FingerTest, APressStaysDownUntilItIsReleased) {
    finger.Press({10, 10});
    finger.MoveTo({50, 10}, 0.0);
    // Run() returns with the finger still down, as a press alone does not keep it busy.
    Run();
    EXPECT_TRUE(finger.IsDown());
    EXPECT_EQ(Phase::Moved, seen.back().event.phase);
    finger.Release();
    Run();
    EXPECT_EQ(Phase::Ended, seen.back().event.phase);
    // Release() takes no position, so it lets go where the move ended.
    EXPECT_EQ(glm::vec2(50, 10), seen.back().event.position);
}

}  // namespace
