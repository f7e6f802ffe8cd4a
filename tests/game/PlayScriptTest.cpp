/*
 * Checks that a play script is read into a list of commands, and that a bad script reports its
 * error as text with the number of the line at fault. One long script covers the accepted
 * commands, and a table of short ones covers the refusals. The tests stop at parsing; no command
 * is carried out.
 */
#include <gtest/gtest.h>

#include "game/PlayScript.h"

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
    ASSERT_EQ("", script.error);
    // The script has 16 lines; the comment and the blank line make no command, which leaves 14.
    ASSERT_EQ(14u, script.commands.size());
    const auto& c = script.commands;
    EXPECT_EQ(PlayCommand::Kind::Wait, c[0].kind);
    EXPECT_DOUBLE_EQ(1.5, c[0].numbers[0]);
    EXPECT_EQ(3, c[0].line);
    // Spaces around the line and after the name are dropped.
    EXPECT_EQ("Apple_1", c[2].text);
    EXPECT_DOUBLE_EQ(200, c[3].numbers[1]);
    EXPECT_EQ("Target", c[4].second);
    EXPECT_DOUBLE_EQ(4, c[5].numbers[3]);
    // The rest of the line is one text, with its inner spaces and quotes kept.
    EXPECT_EQ("Page 'MainMenu' is active", c[7].text);
    EXPECT_EQ("Splash Page", c[9].text);
    EXPECT_EQ(PlayCommand::Kind::ExpectQuit, c[11].kind);
    EXPECT_EQ("objects.txt", c[13].text);
}

TEST(PlayScriptTest, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (Case c : {
             Case{"wait\n", "line 1: wait needs a number of seconds"},
             Case{"wait -1\n", "line 1: wait needs a number of seconds"},
             Case{"wait soon\n", "line 1: wait needs a number of seconds"},
             Case{"back\njump\n", "line 2: unknown command 'jump'"},
             Case{"tap\n", "line 1: tap needs a name"},
             Case{"hold MusicButton\n", "line 1: hold needs a number of seconds and a name"},
             Case{"hold 2\n", "line 1: hold needs a number of seconds and a name"},
             Case{"drag a b c\n", "line 1: drag has an extra argument 'c'"},
             Case{"drag a\n", "line 1: drag needs two names"},
             Case{"tap-at 1\n", "line 1: tap-at needs 2 numbers"},
             Case{"expect-log   \n", "line 1: expect-log needs a text"},
         }) {
        EXPECT_EQ(c.error, PlayScript::Parse(c.text).error) << c.text;
    }
    // A file that cannot be opened is reported through the same error field, so callers need one
    // check for both.
    EXPECT_NE("", PlayScript::Load("/nonexistent/file.play").error);
}

}  // namespace
