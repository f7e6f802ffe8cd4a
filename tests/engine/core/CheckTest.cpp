/*
 * Exercises the check macros through two small functions, one with a fallback value and one
 * returning nothing, and reads the captured log to see that a failed check reports one error and
 * leaves the function early.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Check.h"
#include "testkit/LogCapture.h"

namespace {

int Halve(int even) {
    CHECK_OR_RETURN(even % 2 == 0, -1, "{0} is odd; -1 it is", even);
    return even / 2;
}

void Store(int value, int& into) {
    // The message is built before the store, so {1} shows the value being kept: 5 when -2 arrives.
    CHECK_OR_RETURN_VOID(value >= 0, "{0} is negative; kept {1}", value, into);
    into = value;
}

TEST(CheckTest, AFailedCheckLogsItsMessageAndReturnsTheFallback) {
    testkit::LogCapture logs;
    EXPECT_EQ(4, Halve(8));
    EXPECT_EQ(0, logs.Count("", engine::LogLevel::Error));
    EXPECT_EQ(-1, Halve(7));
    EXPECT_EQ(1, logs.Count("7 is odd; -1 it is", engine::LogLevel::Error)) << logs.Dump();

    int stored = 3;
    Store(5, stored);
    EXPECT_EQ(5, stored);
    Store(-2, stored);
    EXPECT_EQ(5, stored) << "the function returned before the store";
    EXPECT_EQ(1, logs.Count("-2 is negative; kept 5", engine::LogLevel::Error)) << logs.Dump();
}

}  // namespace
