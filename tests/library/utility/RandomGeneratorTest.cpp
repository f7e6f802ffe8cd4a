/*
 * Checks that a seed in the environment makes the shared generator's draws repeatable, and that a
 * malformed seed is reported once. The variable is set before the helper runs, because the helper
 * builds a new engine for each run of draws.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "library/utility/RandomGenerator.h"
#include "testkit/LogCapture.h"
#include "testkit/TestEngine.h"

using library::RandomGenerator;

namespace {

// The first draws of the shared generator of a fresh engine.
std::vector<int> FirstDraws() {
    testkit::TestEngine engine;
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(RandomGenerator::Shared().Next(1000000));
    return draws;
}

TEST(RandomGeneratorTest, TheSeedVariableMakesTheSharedDrawsRepeatable) {
    setenv("COUNT_ALONG_RANDOM_SEED", "20", 1);
    std::vector<int> first = FirstDraws();
    EXPECT_EQ(first, FirstDraws());
    RandomGenerator seeded(20);
    for (int draw : first) EXPECT_EQ(seeded.Next(1000000), draw);

    // Each value breaks the format in its own way: a word, trailing text, a sign, and a number
    // above 4294967295, the largest 32-bit value.
    for (const char* bad : {"twenty", "20x", "-1", "99999999999"}) {
        SCOPED_TRACE(bad);
        setenv("COUNT_ALONG_RANDOM_SEED", bad, 1);
        // A new capture per value keeps the expected count at 1 instead of adding up over the
        // loop.
        testkit::LogCapture logs;
        FirstDraws();
        EXPECT_EQ(1, logs.Count("COUNT_ALONG_RANDOM_SEED is not a decimal seed",
                                engine::LogLevel::Warning))
            << logs.Dump();
    }
    unsetenv("COUNT_ALONG_RANDOM_SEED");
}

}  // namespace
