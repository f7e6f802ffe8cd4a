/*
 * Checks how the text of a play script becomes a list of commands, and how a faulty script is
 * refused with a message that names its line. Two plain tests read scripts of several lines, to
 * show order, line numbers and the skipping of comments. Two tables then take over: each GoodLine
 * is parsed as the third line of a small script and compared field by field, and each BadScript is
 * parsed whole and compared by its error message alone. A script without fault leaves the error
 * empty, so tests look at the error first and at the commands after it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/scripting/PlayScript.h"

using game::PlayCommand;
using game::PlayScript;

namespace {

TEST(PlayScriptTest, ReadsEveryCommandWithItsArguments) {
    PlayScript script = PlayScript::Parse(
        "# a comment\n"
        "\n"
        "wait 1.5\n"
        "wait-scene MainMenu\n"
        "  tap Apple_1  \n"
        "tap-at 100 200\n"
        "drag Item Target\n"
        "drag-at 1 2 3 4\n"
        "back\n"
        "expect-log Page 'MainMenu' is active\n"
        "expect-sound Sounds/Default/en_1\n"
        "expect-active Splash Page\n"
        "expect-inactive WinWindow\n"
        "expect-quit\n"
        "screenshot out/menu.png\n"
        "dump objects.txt\n");
    // Asserted before the commands are touched, so a refused script shows its own message and not
    // a failed index.
    ASSERT_EQ("", script.error);
    // The text has sixteen lines; the comment and the blank line give no command, which leaves
    // fourteen.
    ASSERT_EQ(14u, script.commands.size());
    const auto& c = script.commands;
    EXPECT_EQ(PlayCommand::Kind::Wait, c[0].kind);
    EXPECT_DOUBLE_EQ(1.5, c[0].numbers[0]);
    EXPECT_EQ(3, c[0].line);
    // The spaces around the name in the script are gone.
    EXPECT_EQ("Apple_1", c[2].text);
    EXPECT_DOUBLE_EQ(200, c[3].numbers[1]);
    // A command with two names keeps the first in text and the second in second.
    EXPECT_EQ("Target", c[4].second);
    EXPECT_DOUBLE_EQ(4, c[5].numbers[3]);
    // The rest of the line is one text, with its quotes and inner spaces kept.
    EXPECT_EQ("Page 'MainMenu' is active", c[7].text);
    EXPECT_EQ("Splash Page", c[9].text);
    EXPECT_EQ(PlayCommand::Kind::ExpectQuit, c[11].kind);
    EXPECT_EQ("objects.txt", c[13].text);
}

TEST(PlayScriptTest, CommentsBlankLinesAndRunnerSettingsAreSkipped) {
    // The env and args lines begin with # and are therefore plain comments to the parser. A line
    // holding just a tab or a carriage return counts as blank.
    PlayScript script = PlayScript::Parse(
        "# env: COUNT_ALONG_LANGUAGE=German\n"
        "# args: --activity 3\n"
        "   # an indented comment\n"
        "#back\n"
        "\t\n"
        "\r\n"
        "tap Button #2\n");
    ASSERT_EQ("", script.error);
    ASSERT_EQ(1u, script.commands.size());
    EXPECT_EQ(7, script.commands[0].line);
    EXPECT_EQ("Button #2", script.commands[0].text) << "only a whole line is a comment";

    // An empty script is valid and simply has no commands.
    PlayScript empty = PlayScript::Parse("");
    EXPECT_EQ("", empty.error);
    EXPECT_TRUE(empty.commands.empty());
}

TEST(PlayScriptTest, LoadNamesAFileItCannotRead) {
    // A file that cannot be read is reported through the same error field as a parse error, but
    // with the path in place of a line number.
    EXPECT_EQ("cannot read '/nonexistent/file.play'",
              PlayScript::Load("/nonexistent/file.play").error);
}

// The text with its line breaks and tabs made visible, for listings and failure messages.
std::string Shown(const char* text) {
    // Works byte by byte, so letters outside ASCII, as in "Zoë", pass through unchanged.
    std::string shown;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
            // A real line break here would split one test's entry in a listing over several lines.
            case '\n': shown += "\\n"; break;
            case '\r': shown += "\\r"; break;
            case '\t': shown += "\\t"; break;
            default: shown += *c;
        }
    }
    return shown;
}

// One line and what it reads as.
struct GoodLine {
    // Becomes the last part of the test's name, so it must be unique in its table and hold nothing
    // but letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Written without its line break, which the test adds.
    const char* line;
    PlayCommand::Kind kind;
    std::string text;
    // Empty except for drag and follow, the commands in the table that take two names.
    std::string second;
    // Lists just the numbers the command sets; the test expects 0 for the rest of the four.
    std::vector<double> numbers;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoodLine. Without it a parameter would be printed as raw bytes.
void PrintTo(const GoodLine& good, std::ostream* out) { *out << '"' << Shown(good.line) << '"'; }

class PlayScriptGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(PlayScriptGoodLine, ReadsAsItsCommand) {
    const GoodLine& good = GetParam();
    // Two lines before it, so the line number is counted rather than assumed.
    PlayScript script = PlayScript::Parse(std::string("# a session\n\n") + good.line + "\n");
    ASSERT_EQ("", script.error);
    // Exactly one command must come out, which also makes the index below valid.
    ASSERT_EQ(1u, script.commands.size());
    const PlayCommand& command = script.commands[0];
    EXPECT_EQ(good.kind, command.kind);
    EXPECT_EQ(3, command.line);
    EXPECT_EQ(good.text, command.text);
    EXPECT_EQ(good.second, command.second);
    // All four numbers are compared, so a value left in an unused place is caught. For "hold 2
    // MusicButton" the expected numbers are 2, 0, 0, 0.
    for (size_t i = 0; i < 4; ++i) {
        double expected = i < good.numbers.size() ? good.numbers[i] : 0.0;
        EXPECT_DOUBLE_EQ(expected, command.numbers[i]) << "number " << i;
    }
}

using Kind = PlayCommand::Kind;

// The rows fix how a line is cut up. White space around an argument goes but inner spaces stay: "
// tap  Play  Button \t" gives "Play  Button", with both spaces between the words. A carriage
// return at the end is dropped too. For hold, the first word is the number and all the rest the
// name, so the name may contain spaces; drag and follow split at white space, so their names may
// not. Zero seconds is a valid wait, and coordinates may be negative or fractional. The function
// at the end takes each test's name from the row.
INSTANTIATE_TEST_SUITE_P(
    Commands, PlayScriptGoodLine,
    ::testing::Values(
        GoodLine{"Wait", "wait 1.5", Kind::Wait, "", "", {1.5}},
        GoodLine{"WaitZero", "wait 0", Kind::Wait, "", "", {0}},
        GoodLine{"WaitAfterATab", "wait\t2", Kind::Wait, "", "", {2}},
        GoodLine{"WaitScene", "wait-scene MainMenu", Kind::WaitScene, "MainMenu", "", {}},
        GoodLine{"WaitSceneNumber", "wait-scene 12", Kind::WaitScene, "12", "", {}},
        GoodLine{"Tap", "tap Apple_1", Kind::Tap, "Apple_1", "", {}},
        GoodLine{"TapNameWithSpaces", "  tap  Play  Button \t", Kind::Tap, "Play  Button", "", {}},
        GoodLine{"TapWindowsLineEnd", "tap Apple\r", Kind::Tap, "Apple", "", {}},
        GoodLine{"Hold", "hold 2 MusicButton", Kind::Hold, "MusicButton", "", {2}},
        GoodLine{"HoldNameWithSpaces",
                 "hold 0.5 Parental Gate Button",
                 Kind::Hold,
                 "Parental Gate Button",
                 "",
                 {0.5}},
        GoodLine{"TapAt", "tap-at 100 200", Kind::TapAt, "", "", {100, 200}},
        GoodLine{"TapAtNegativeAndFraction", "tap-at -5 12.25", Kind::TapAt, "", "", {-5, 12.25}},
        GoodLine{"Drag", "drag Item Target", Kind::Drag, "Item", "Target", {}},
        GoodLine{"DragAt", "drag-at 1 2.5 3 4", Kind::DragAt, "", "", {1, 2.5, 3, 4}},
        GoodLine{"Follow", "follow 12.5 Basket Egg_", Kind::Follow, "Basket", "Egg_", {12.5}},
        GoodLine{"Back", "back", Kind::Back, "", "", {}},
        GoodLine{"TypeWithSpaces", "type  Zoë and 2 ", Kind::Type, "Zoë and 2", "", {}},
        GoodLine{"ExpectLog",
                 "expect-log Page 'MainMenu' is active",
                 Kind::ExpectLog,
                 "Page 'MainMenu' is active",
                 "",
                 {}},
        GoodLine{"ExpectNoLog", "expect-no-log  Error  ", Kind::ExpectNoLog, "Error", "", {}},
        GoodLine{"ExpectSound",
                 "expect-sound Sounds/Default/en_1",
                 Kind::ExpectSound,
                 "Sounds/Default/en_1",
                 "",
                 {}},
        GoodLine{
            "ExpectActive", "expect-active Splash Page", Kind::ExpectActive, "Splash Page", "", {}},
        GoodLine{"ExpectInactive",
                 "expect-inactive WinWindow",
                 Kind::ExpectInactive,
                 "WinWindow",
                 "",
                 {}},
        GoodLine{"ExpectQuit", "expect-quit", Kind::ExpectQuit, "", "", {}},
        GoodLine{"Screenshot", "screenshot out/menu.png", Kind::Screenshot, "out/menu.png", "", {}},
        GoodLine{
            "DumpNameWithSpaces", "dump my objects.txt", Kind::Dump, "my objects.txt", "", {}}),
    [](const ::testing::TestParamInfo<GoodLine>& info) { return std::string(info.param.name); });

// A script that must be refused, and the message that names its line.
struct BadScript {
    // Follows the same naming rule as the name of a GoodLine.
    const char* name;
    // A whole script with its line breaks, because some rows place the fault after good lines,
    // comments or blank ones.
    const char* text;
    // The complete message, so any change to the parser's wording has to be made here as well.
    const char* error;
};

// A separate overload for this type; line breaks are shown as \n, so a script of several lines
// still prints as one.
void PrintTo(const BadScript& bad, std::ostream* out) { *out << '"' << Shown(bad.text) << '"'; }

class PlayScriptBadScript : public ::testing::TestWithParam<BadScript> {};

TEST_P(PlayScriptBadScript, IsRefusedNamingTheLine) {
    // Just the error is compared; what the command list holds after a refusal is left open.
    EXPECT_EQ(GetParam().error, PlayScript::Parse(GetParam().text).error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, PlayScriptBadScript,
    ::testing::Values(
        BadScript{"UnknownCommand", "back\njump\n", "line 2: unknown command 'jump'"},
        BadScript{"CommandsAreCaseSensitive", "Wait 1\n", "line 1: unknown command 'Wait'"},
        BadScript{"ErrorAfterCommentsAndBlankLines", "wait 1\n# note\n\ntap\n",
                  "line 4: tap needs a name"},
        BadScript{"WaitWithoutSeconds", "wait\n", "line 1: wait needs a number of seconds"},
        BadScript{"WaitNegative", "wait -1\n", "line 1: wait needs a number of seconds"},
        BadScript{"WaitWord", "wait soon\n", "line 1: wait needs a number of seconds"},
        BadScript{"WaitWithUnit", "wait 1.5s\n", "line 1: wait needs a number of seconds"},
        BadScript{"WaitNotANumber", "wait nan\n", "line 1: wait needs a number of seconds"},
        BadScript{"WaitInfinite", "wait inf\n", "line 1: wait needs a number of seconds"},
        BadScript{"WaitOutOfRange", "wait 1e999\n", "line 1: wait needs a number of seconds"},
        BadScript{"WaitExtra", "wait 1 2\n", "line 1: wait has an extra argument '2'"},
        BadScript{"WaitSceneWithoutName", "wait-scene\n", "line 1: wait-scene needs a name"},
        BadScript{"TapWithoutName", "tap   \n", "line 1: tap needs a name"},
        BadScript{"HoldWithoutName", "hold 2\n",
                  "line 1: hold needs a number of seconds and a name"},
        BadScript{"HoldWithoutSeconds", "hold MusicButton\n",
                  "line 1: hold needs a number of seconds and a name"},
        BadScript{"HoldNegative", "hold -0.5 MusicButton\n",
                  "line 1: hold needs a number of seconds and a name"},
        BadScript{"HoldNotANumber", "hold nan MusicButton\n",
                  "line 1: hold needs a number of seconds and a name"},
        BadScript{"TapAtOneNumber", "tap-at 1\n", "line 1: tap-at needs 2 numbers"},
        BadScript{"TapAtWord", "tap-at 1 y\n", "line 1: tap-at needs 2 numbers"},
        BadScript{"TapAtInfinite", "tap-at inf 2\n", "line 1: tap-at needs 2 numbers"},
        BadScript{"TapAtExtra", "tap-at 1 2 3\n", "line 1: tap-at has an extra argument '3'"},
        BadScript{"DragOneName", "drag a\n", "line 1: drag needs two names"},
        BadScript{"DragExtra", "drag a b c\n", "line 1: drag has an extra argument 'c'"},
        BadScript{"FollowWithoutPrefix", "follow 3 Basket\n",
                  "line 1: follow needs a number of seconds and two names"},
        BadScript{"FollowWithoutSeconds", "follow Basket Egg_\n",
                  "line 1: follow needs a number of seconds and two names"},
        BadScript{"FollowExtra", "follow 3 Basket Egg_ Melon_\n",
                  "line 1: follow has an extra argument 'Melon_'"},
        BadScript{"DragAtThreeNumbers", "drag-at 1 2 3\n", "line 1: drag-at needs 4 numbers"},
        BadScript{"DragAtNotANumber", "drag-at 1 2 nan 4\n", "line 1: drag-at needs 4 numbers"},
        BadScript{"DragAtExtra", "drag-at 1 2 3 4 5\n",
                  "line 1: drag-at has an extra argument '5'"},
        BadScript{"BackExtra", "back now\n", "line 1: back has an extra argument 'now'"},
        BadScript{"ExpectQuitExtra", "expect-quit soon\n",
                  "line 1: expect-quit has an extra argument 'soon'"},
        BadScript{"ExpectLogWithoutText", "expect-log   \n", "line 1: expect-log needs a text"},
        BadScript{"TypeWithoutText", "wait 1\ntype\n", "line 2: type needs a text"},
        BadScript{"ExpectNoLogWithoutText", "expect-no-log\n",
                  "line 1: expect-no-log needs a text"},
        BadScript{"ExpectSoundWithoutText", "expect-sound\n", "line 1: expect-sound needs a text"},
        BadScript{"ExpectActiveWithoutName", "expect-active\n",
                  "line 1: expect-active needs a name"},
        BadScript{"ExpectInactiveWithoutName", "expect-inactive\n",
                  "line 1: expect-inactive needs a name"},
        BadScript{"ScreenshotWithoutFile", "screenshot\n", "line 1: screenshot needs a name"},
        BadScript{"DumpWithoutFile", "dump \n", "line 1: dump needs a name"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return std::string(info.param.name); });

}  // namespace
