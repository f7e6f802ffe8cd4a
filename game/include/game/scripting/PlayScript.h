#pragma once

#include <string>
#include <vector>

namespace game {

// One line of a scripted session.
struct PlayCommand {
    enum class Kind {
        Wait,
        WaitScene,
        Tap,
        Hold,
        TapAt,
        Drag,
        DragAt,
        Follow,
        Back,
        Type,
        ExpectLog,
        ExpectNoLog,
        ExpectSound,
        ExpectActive,
        ExpectInactive,
        ExpectQuit,
        Screenshot,
        Dump,
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;    // a name, a file, or the text to look for
    std::string second;  // drag: the target's name; follow: the prefix of the names followed
    double numbers[4] = {0, 0, 0, 0};
};

// A parsed play file: one command a line, "#" starts a comment line.
struct PlayScript {
    std::vector<PlayCommand> commands;
    std::string error;  // "line N: ..." when the file could not be read

    static PlayScript Parse(const std::string& text);
    static PlayScript Load(const std::string& path);
};

}  // namespace game
