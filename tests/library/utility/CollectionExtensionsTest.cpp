/*
 * Checks random choice, aggregation, search and shuffling over standard containers. Weighted
 * choice is tested twice: with a fixed draw passed in, where the exact element can be worked out,
 * and with a seeded generator, where only the proportions are checked. Captured logs confirm that
 * choosing from an empty collection gives a default value and a warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "library/utility/CollectionExtensions.h"
#include "library/utility/ListExtendedMethods.h"
#include "testkit/LogCapture.h"

using library::CollectionExtensions;
using library::ListExtendedMethods;
using library::RandomGenerator;

namespace {

struct Prize {
    std::string name;
    float weight;
    int points;
};

TEST(CollectionExtensionsTest, WeightedRandomTakesTheFirstElementWhoseRunningSumReachesTheDraw) {
    const std::vector<const Prize*> none;
    const Prize small{"small", 1, 10}, medium{"medium", 2, 30}, large{"large", 3, 20};
    const std::vector<const Prize*> prizes{&small, &medium, &large};
    const Prize zeroA{"zero a", 0, 0}, zeroB{"zero b", 0, 0};
    const std::vector<const Prize*> zeros{&zeroA, &zeroB};
    auto weight = [](const Prize* p) { return p->weight; };

    struct Case {
        const std::vector<const Prize*>* collection;
        float draw;
        const Prize* expected;
    };
    // The draw is a fraction of the total weight, here 6, and the running sums are 1, 3 and 6. A
    // draw of 0.5 aims at 3, which medium just reaches, and 0.51 aims at 3.06 and needs large. A
    // draw of 1.5 aims at 9, which no sum reaches, so the result is null. With zero weights the
    // aim is 0 and the first element already meets it.
    for (Case c :
         {Case{&prizes, 0.0f, &small}, Case{&prizes, 0.1f, &small}, Case{&prizes, 0.5f, &medium},
          Case{&prizes, 0.51f, &large}, Case{&prizes, 1.0f, &large}, Case{&prizes, 1.5f, nullptr},
          Case{&zeros, 0.0f, &zeroA}, Case{&none, 0.0f, nullptr}, Case{&none, 1.0f, nullptr}}) {
        const Prize* chosen =
            CollectionExtensions::Random(*c.collection, weight, [&c] { return c.draw; });
        EXPECT_EQ(c.expected, chosen) << "draw " << c.draw << " of " << c.collection->size();
    }
}

TEST(CollectionExtensionsTest, WeightedRandomNeverPicksAnElementWithoutWeightBehindAnother) {
    RandomGenerator random(7);
    std::map<std::string, int> picks;
    const std::list<std::string> names{"first", "never", "last"};
    auto weight = [](const std::string& name) {
        return name == "first" ? 1.0f : name == "never" ? 0.0f : 3.0f;
    };
    // The running sums are 1, 1 and 4, so whatever the second name reaches the first has reached
    // before it. About 100 and 300 picks are expected for the outer two.
    for (int i = 0; i < 400; ++i) ++picks[CollectionExtensions::Random(names, weight, random)];
    EXPECT_EQ(0, picks.count("never"));
    EXPECT_GT(picks["first"], 50);
    EXPECT_GT(picks["last"], picks["first"]);
    // The sum also shows that no default value was returned for a draw.
    EXPECT_EQ(400, picks["first"] + picks["last"]);
}

TEST(CollectionExtensionsTest, UniformRandomCoversEveryIndexAndLogsAnEmptyCollection) {
    testkit::LogCapture logs;
    RandomGenerator random(3);
    const std::vector<int> values{10, 20, 30, 40};
    std::set<int> seen;
    // With four values and 200 draws, missing one by chance is practically impossible, and the
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(CollectionExtensions::Random(values, random));
    EXPECT_EQ((std::set<int>{10, 20, 30, 40}), seen);
    EXPECT_EQ(20, CollectionExtensions::Random(std::vector<int>{20}));

    EXPECT_EQ(nullptr, CollectionExtensions::Random(std::vector<int*>{}));
    EXPECT_EQ(1, logs.Count("the collection is empty", engine::LogLevel::Warning));
}

TEST(CollectionExtensionsTest, SumMaxAndIndexOf) {
    const std::vector<Prize> prizes{{"a", 1.5f, 10}, {"b", 2.0f, 30}, {"c", 0.5f, -5}};
    EXPECT_FLOAT_EQ(4.0f,
                    CollectionExtensions::Sum(prizes, [](const Prize& p) { return p.weight; }));
    // The result takes the selector's type, so points add up as integers: 10 + 30 - 5 = 35.
    EXPECT_EQ(35, CollectionExtensions::Sum(prizes, [](const Prize& p) { return p.points; }));
    EXPECT_EQ(30, CollectionExtensions::Max(prizes, [](const Prize& p) { return p.points; }));
    // An empty collection gives the lowest int, which a caller cannot tell from a real maximum of
    // that value.
    EXPECT_EQ(INT_MIN, CollectionExtensions::Max(std::vector<Prize>{},
                                                 [](const Prize& p) { return p.points; }));
    const std::vector<std::string> names{"x", "y", "x"};
    // With duplicates the first position is returned.
    EXPECT_EQ(0, CollectionExtensions::IndexOf(names, std::string("x")));
    EXPECT_EQ(1, CollectionExtensions::IndexOf(names, std::string("y")));
    EXPECT_EQ(-1, CollectionExtensions::IndexOf(names, std::string("z")));
}

TEST(ListExtendedMethodsTest, ShuffleReordersInPlaceAndReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three elements have six orders; with 600 unseeded shuffles, the chance that an even shuffle
    // misses one is negligible.
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list{1, 2, 3};
        ListExtendedMethods::Shuffle(list);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ((std::vector<int>{1, 2, 3}), sorted) << "a shuffle keeps every element once";
        orders.insert(list);
    }
    EXPECT_EQ(6u, orders.size());

    std::vector<int> empty, single{9};
    // Lists with nothing to swap must pass through unchanged.
    ListExtendedMethods::Shuffle(empty);
    ListExtendedMethods::Shuffle(single);
    EXPECT_EQ(std::vector<int>{9}, single);
}

TEST(ListExtendedMethodsTest, ShuffleWithTheSameSeedRepeatsItself) {
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8}, second = first;
    // Two generators are needed, because a shared one would have moved on after the first shuffle.
    RandomGenerator a(11), b(11);
    ListExtendedMethods::Shuffle(first, a);
    ListExtendedMethods::Shuffle(second, b);
    EXPECT_EQ(first, second);
}

TEST(ListExtendedMethodsTest, GetRandomItem) {
    testkit::LogCapture logs;
    EXPECT_EQ(7, ListExtendedMethods::GetRandomItem(std::vector<int>{7}));
    EXPECT_EQ("", ListExtendedMethods::GetRandomItem(std::vector<std::string>{}));
    EXPECT_EQ(1, logs.Count("the list is empty", engine::LogLevel::Warning));
}

}  // namespace
