#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// Labels a table row in failure output. The space goes in only once there is text, so --seconds
// and 3 give "--seconds 3" with nothing in front.
std::string Joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const auto& argument : arguments) text += (text.empty() ? "" : " ") + argument;
    return text;
}

// Arguments that are read, and what they set.
struct GoodCase {
    // The initial values are what Parse must report for options not given. Rows fill the fields in
    // this order and stop at the last one they change, so a row for --activity has to spell out
    // -1, 1920 and 1080 first; moving a field breaks the rows.
    std::vector<std::string> arguments;
    // Stays negative when no --seconds is given, since 0 is a value that can be asked for.
    double seconds = -1;
    int width = 1920;
    int height = 1080;
    int activity = 0;
    double screenshotEvery = 0;
};

TEST(CommandLineTest, ReadsWellFormedArguments) {
    // Several rows sit on the edges: 64 and 16384 pass as sizes while 63 and 16385 are refused
    // further down, and activity takes 1 and 20 but not 0 or 21. Leading zeros stay decimal, so
    // 007 is 7.
    const GoodCase cases[] = {
        {{}},
        {{"--seconds", "3"}, 3},
        {{"--seconds", "0"}, 0},
        {{"--seconds", "0.25"}, 0.25},
        {{"--seconds", "007"}, 7},
        {{"--size", "800x600"}, -1, 800, 600},
        {{"--size", "64X16384"}, -1, 64, 16384},
        {{"--activity", "1"}, -1, 1920, 1080, 1},
        {{"--activity", "20"}, -1, 1920, 1080, 20},
        {{"--activity", "07"}, -1, 1920, 1080, 7},
        {{"--screenshot-every", "0.5", "shots"}, -1, 1920, 1080, 0, 0.5},
        {{"--seconds", "2", "--size", "1280x720", "--activity", "3"}, 2, 1280, 720, 3},
    };
    for (const GoodCase& expected : cases) {
        SCOPED_TRACE(Joined(expected.arguments));
        CommandLine line = CommandLine::Parse(expected.arguments);
        EXPECT_EQ("", line.error);
        EXPECT_DOUBLE_EQ(expected.seconds, line.seconds);
        EXPECT_EQ(expected.width, line.width);
        EXPECT_EQ(expected.height, line.height);
        EXPECT_EQ(expected.activity, line.activity);
        EXPECT_DOUBLE_EQ(expected.screenshotEvery, line.screenshotEvery);
    }
}

TEST(CommandLineTest, ReadsARandomInputSeed) {
    EXPECT_FALSE(CommandLine::Parse({}).randomInputSeed);
    CommandLine line = CommandLine::Parse({"--random-input", "42"});
    EXPECT_EQ("", line.error);
    // With no seed read, value_or gives 0 and the check fails, rather than reading an empty
    // optional.
    EXPECT_EQ(42u, line.randomInputSeed.value_or(0));
}

TEST(CommandLineTest, ReadsFoldersAndFlags) {
    CommandLine line =
        CommandLine::Parse({"--headless", "--data-dir", "d", "--assets", "a", "--play", "p.play",
                            "--screenshot", "s.png", "--screenshot-every", "1", "shots"});
    EXPECT_EQ("", line.error);
    EXPECT_TRUE(line.headless);
    EXPECT_EQ("d", line.dataDir);
    EXPECT_EQ("a", line.assetsDir);
    EXPECT_EQ("p.play", line.playFile);
    EXPECT_EQ("s.png", line.screenshot);
    EXPECT_EQ("shots", line.screenshotFolder);
    EXPECT_FALSE(line.help);
    EXPECT_FALSE(line.gallery);
    EXPECT_TRUE(CommandLine::Parse({"--gallery"}).gallery);
    EXPECT_NE(std::string::npos, CommandLine::Usage().find("--gallery"));
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);
    EXPECT_TRUE(CommandLine::Parse({"-h"}).help);
}

// Arguments that are refused, with the words the message must hold.
struct BadCase {
    std::vector<std::string> arguments;
    std::string message;
};

TEST(CommandLineTest, RefusesMalformedArguments) {
    const BadCase cases[] = {
        {{"--seconds", "nan"}, "bad --seconds"},
        {{"--seconds", "inf"}, "bad --seconds"},
        {{"--seconds", "-1"}, "bad --seconds"},
        {{"--seconds", "+1"}, "bad --seconds"},
        {{"--seconds", "1e1"}, "bad --seconds"},
        {{"--seconds", "0x10"}, "bad --seconds"},
        {{"--seconds", " 3"}, "bad --seconds"},
        {{"--seconds", "3s"}, "bad --seconds"},
        {{"--seconds", "3."}, "bad --seconds"},
        {{"--seconds", ".5"}, "bad --seconds"},
        {{"--seconds", "1.2.3"}, "bad --seconds"},
        {{"--seconds", std::string(400, '9')}, "bad --seconds"},
        {{"--seconds"}, "--seconds needs"},
        {{"--seconds", ""}, "--seconds needs"},
        {{"--activity", "0x10"}, "bad --activity"},
        {{"--activity", "1e1"}, "bad --activity"},
        {{"--activity", "10.0"}, "bad --activity"},
        {{"--activity", "0"}, "bad --activity"},
        {{"--random-input", "-1"}, "bad --random-input"},
        {{"--random-input", "0x10"}, "bad --random-input"},
        {{"--random-input"}, "--random-input needs"},
        {{"--activity", "21"}, "bad --activity"},
        {{"--activity", "-3"}, "bad --activity"},
        {{"--activity", "+3"}, "bad --activity"},
        {{"--activity", "99999999999999999999"}, "bad --activity"},
        {{"--size", "1920x1080junk"}, "bad --size"},
        {{"--size", "1920x"}, "bad --size"},
        {{"--size", "x1080"}, "bad --size"},
        {{"--size", "1920*1080"}, "bad --size"},
        {{"--size", "1920x1080x1"}, "bad --size"},
        {{"--size", "63x1080"}, "bad --size"},
        {{"--size", "1920x16385"}, "bad --size"},
        {{"--size", "+800x600"}, "bad --size"},
        {{"--size", "0x800x600"}, "bad --size"},
        {{"--screenshot-every", "0", "shots"}, "bad --screenshot-every"},
        {{"--screenshot-every", "nan", "shots"}, "bad --screenshot-every"},
        {{"--screenshot-every", "1"}, "--screenshot-every needs a folder"},
        {{"--screenshot-every"}, "--screenshot-every needs"},
        {{"--assets"}, "--assets needs a folder"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--gallery", "--activity", "3"}, "--gallery and --activity cannot be used together"},
        {{"--activity", "3", "--gallery"}, "--gallery and --activity cannot be used together"},
        {{"--fullscreen"}, "unknown argument: --fullscreen"},
        {{"--headless", "extra"}, "unknown argument: extra"},
    };
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(Joined(bad.arguments));
        CommandLine line = CommandLine::Parse(bad.arguments);
        EXPECT_NE(std::string::npos, line.error.find(bad.message)) << line.error;
    }
}

}  // namespace
