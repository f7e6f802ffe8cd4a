/*
 * Pins down how a pouch of integer counts, kept by id, answers changes and which events it raises
 * for them. Each test but the one on filling forms builds a pouch, attaches an EventLog and then
 * compares the logged lines, so the order of events counts as much as their values. The log is
 * attached after the pouch is built, so it holds only what later calls raise.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/pouch/IntPouch.h"
#include "testkit/LogCapture.h"

using library::IntPouch;

namespace {

// The expected lines below spell these ids out as digits, as in "count 7 10", so a new value here
// must be carried into those strings too.
constexpr int kCoins = 7;
constexpr int kStars = 3;

// Every event a pouch raises, in order, as text.
struct EventLog {
    // The handlers capture this log's address, so a log must stay where it was made and outlive
    // the last event its pouch raises.
    explicit EventLog(IntPouch& pouch) {
        pouch.ResourceCountChanged.Subscribe(
            [this](int id, int count) { Add("count", id, std::to_string(count)); });
        pouch.ResourceMaxCountChanged.Subscribe([this](int id, std::optional<int> max) {
            Add("max", id, max ? std::to_string(*max) : "none");
        });
        pouch.ResourceLack.Subscribe(
            [this](int id, int missing) { Add("lack", id, std::to_string(missing)); });
        pouch.ResourceAtMax.Subscribe(
            [this](int id, int over) { Add("atMax", id, std::to_string(over)); });
    }
    void Add(const std::string& what, int id, const std::string& value) {
        std::string line = what;
        line += ' ';
        line += std::to_string(id);
        line += ' ';
        line += value;
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

// One row of the table: the starting count and maximum (nullopt for no limit), the call to make,
// and what must come of it. The sign of amount is separate from increase, so a row can ask for a
// negative increase.
struct ChangeCase {
    const char* name;
    int count;
    std::optional<int> max;
    bool increase;
    int amount;
    bool expectedResult;
    int expectedCount;
    std::vector<std::string> expectedEvents;
};

TEST(IntPouchTest, IncreasesAreClippedAtTheMaximumAndDecreasesNeverGoBelowZero) {
    // Raising 8 by 5 under a maximum of 10 stores 10, reports the 3 left over and returns false,
    // so false doesn't mean that nothing changed. A decrease isn't clipped in that way: taking 5
    // from 3 leaves 3 and reports the 2 lacking. In the last row 8 + 2147483647 is 2147483655,
    // more than a 32-bit int holds, yet the excess over 10 must come out as 2147483645.
    const std::vector<ChangeCase> cases = {
        {"past the maximum", 8, 10, true, 5, false, 10, {"count 7 10", "atMax 7 3"}},
        {"exactly to the maximum", 8, 10, true, 2, true, 10, {"count 7 10"}},
        {"no maximum", 8, std::nullopt, true, 500, true, 508, {"count 7 508"}},
        {"negative increase lowers", 8, 10, true, -3, true, 5, {"count 7 5"}},
        {"decrease within the count", 8, 10, false, 8, true, 0, {"count 7 0"}},
        {"decrease past zero", 3, std::nullopt, false, 5, false, 3, {"lack 7 2"}},
        {"negative decrease ignores the maximum", 8, 10, false, -5, true, 13, {"count 7 13"}},
        {"huge increase does not wrap",
         8,
         10,
         true,
         2147483647,
         false,
         10,
         {"count 7 10", "atMax 7 2147483645"}},
    };
    for (const ChangeCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new pouch for each row, so no count or event carries over from the row before.
        IntPouch pouch({{kCoins, test.count}}, {{kCoins, test.max}});
        EventLog events(pouch);
        bool result = test.increase ? pouch.TryIncreaseResource(kCoins, test.amount)
                                    : pouch.TryDecreaseResource(kCoins, test.amount);
        EXPECT_EQ(result, test.expectedResult);
        EXPECT_EQ(pouch.GetResource(kCoins), test.expectedCount);
        EXPECT_EQ(events.lines, test.expectedEvents);
    }
}

TEST(IntPouchTest, ChangesToAnIdNotHeldAreWarnedAndRefused) {
    testkit::LogCapture log;
    // Only the other id is held, so each call on kCoins below meets an unknown id.
    IntPouch pouch(std::vector<int>{kStars});
    EventLog events(pouch);
    EXPECT_FALSE(pouch.TryIncreaseResource(kCoins, 1));
    EXPECT_FALSE(pouch.TryDecreaseResource(kCoins, 1));
    // One warning for each of the two refused calls, counted before the maximum is set below.
    EXPECT_EQ(log.Count("IntPouch: resource 7 isn't exest in pouch!", engine::LogLevel::Warning),
              2);
    // Setting a maximum doesn't bring an id into the pouch, and no "max" event follows.
    pouch.SetMaxResourceCount(kCoins, 4);
    EXPECT_FALSE(pouch.HasResource(kCoins));
    EXPECT_EQ(pouch.GetResource(kCoins), 0);
    // An id not held answers a maximum of 0, not "no limit".
    EXPECT_EQ(pouch.GetMaxResourceCount(kCoins), std::optional<int>(0));
    EXPECT_EQ(pouch.GetMaxResourceCount(kStars), std::nullopt);
    EXPECT_TRUE(events.lines.empty());
}

TEST(IntPouchTest, FillingFormsAddInOrderAndTakeTheFirstMaximumOfEachId) {
    // The repeated kCoins keeps its first place in the order but takes its last count, 9. Maxima
    // go the other way: kStars keeps 2, not 50. The maximum for 99 is dropped, since no count
    // brought that id in.
    IntPouch pouch({{kCoins, 5}, {kStars, 1}, {kCoins, 9}}, {{kStars, 2}, {kStars, 50}, {99, 1}});
    EXPECT_EQ(pouch.ResourcesIds(), (std::vector<int>{kCoins, kStars}));
    EXPECT_EQ(pouch.GetResource(kCoins), 9);
    EXPECT_EQ(pouch.GetMaxResourceCount(kCoins), std::nullopt);
    EXPECT_EQ(pouch.GetMaxResourceCount(kStars), std::optional<int>(2));
    EXPECT_FALSE(pouch.HasResource(99));

    IntPouch empty(std::vector<int>{kStars, kCoins});
    EXPECT_EQ(empty.ResourcesIds(), (std::vector<int>{kStars, kCoins}));
    EXPECT_EQ(empty.GetResource(kStars), 0);
}

TEST(IntPouchTest, AddingSettingMaximaAndClearingRaiseOnlyTheirOwnEvents) {
    IntPouch pouch({{kCoins, 8}, {kStars, 2}});
    EventLog events(pouch);

    pouch.AddResource(kCoins);  // already held: nothing changes
    EXPECT_EQ(pouch.GetResource(kCoins), 8);
    pouch.AddResource(11);
    EXPECT_EQ(pouch.ResourcesIds(), (std::vector<int>{kCoins, kStars, 11}));
    EXPECT_TRUE(events.lines.empty());

    pouch.SetMaxResourceCount(kCoins, 5);  // the count stays above the new maximum
    EXPECT_EQ(pouch.GetResource(kCoins), 8);
    // The 4 replaces the old count of 2 rather than adding to it. The maximum becomes 6 without an
    // event: the list below has "count 3 4" but no "max 3 6".
    pouch.AddResource(IntPouch::IntPouchResource(kStars, 4, 6));
    EXPECT_EQ(pouch.GetMaxResourceCount(kStars), std::optional<int>(6));

    // Counts go to 0 while ids and maxima stay. An event comes for each id in pouch order, even
    // for 11, whose count was 0 already.
    pouch.ClearResourcesOnly();
    EXPECT_EQ(pouch.ResourcesIds(), (std::vector<int>{kCoins, kStars, 11}));
    EXPECT_EQ(pouch.GetMaxResourceCount(kCoins), std::optional<int>(5));
    EXPECT_EQ(events.lines, (std::vector<std::string>{"max 7 5", "count 3 4", "count 7 0",
                                                      "count 3 0", "count 11 0"}));

    // Emptied so that the last check covers only the removal and the full clear, which raise
    // nothing.
    events.lines.clear();
    pouch.RemoveResource(kStars);
    EXPECT_EQ(pouch.ResourcesIds(), (std::vector<int>{kCoins, 11}));
    pouch.Clear();
    EXPECT_TRUE(pouch.ResourcesIds().empty());
    EXPECT_TRUE(events.lines.empty());
}

}  // namespace
