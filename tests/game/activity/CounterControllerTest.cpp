/*
 * Checks when the counter announces a count and when it finishes, by writing its events in order
 * into a journal of strings. Comparing the whole list catches missing, repeated and misplaced
 * events alike.
 */
#include <gtest/gtest.h>

#include "game/activity/CounterController.h"

using game::CounterController;

namespace {

struct Journal {
    std::vector<std::string> events;
    // The handlers keep a pointer to this journal, so it must neither move nor die while the
    // counter can still raise events.
    void Attach(CounterController& counter) {
        counter.CountChanged.Subscribe([this](int n) { events.push_back(std::to_string(n)); });
        counter.Finished.Subscribe([this] { events.push_back("finished"); });
    }
};

TEST(CounterControllerTest, ReachingTheTargetAnnouncesThenFinishesInOneCall) {
    CounterController counter(1);
    Journal journal;
    journal.Attach(counter);
    counter.SetCount(1);
    EXPECT_EQ((std::vector<std::string>{"1", "finished"}), journal.events);
}

TEST(CounterControllerTest, CountsAboveTheTargetAreKeptButNeverAnnounced) {
    CounterController counter(2);
    Journal journal;
    journal.Attach(counter);
    // With a target of 2, counts 1 and 2 are announced and 3 and 4 are only stored.
    for (int n = 1; n <= 4; ++n) counter.SetCount(n);
    counter.SetCount(4);  // unchanged: nothing
    EXPECT_EQ((std::vector<std::string>{"1", "2", "finished"}), journal.events);
    EXPECT_EQ(4, counter.Count());
}

TEST(CounterControllerTest, ATargetOfZeroNeverFinishes) {
    CounterController counter(0);
    Journal journal;
    journal.Attach(counter);
    // Every count here is already above the target of 0, so none is announced either.
    for (int n = 1; n <= 3; ++n) counter.SetCount(n);
    EXPECT_TRUE(journal.events.empty());
}

TEST(CounterControllerTest, AHandlerThatMovesTheCountDecidesTheFinish) {
    CounterController counter(3);
    bool finished = false;
    counter.Finished.Subscribe([&] { finished = true; });
    counter.CountChanged.Subscribe([&](int n) {
        // This call runs inside SetCount(2), before it returns. The target of 3 is reached only by
        // the inner call, and the test for 2 keeps the handler from calling itself without end.
        if (n == 2) counter.SetCount(3);
    });
    counter.SetCount(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(3, counter.Count());
}

}  // namespace
