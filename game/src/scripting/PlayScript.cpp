/*
 * Turns the text of a play script into a list of PlayCommand records, one command per line, or
 * into an error text that names the failing line. Load reads a file and hands its text to Parse,
 * which looks up the first word of a line in Commands and lets ReadArguments fill the command by
 * the argument shape stored there. Parsing stops at the first bad line, so a caller has to look at
 * the error field before using the commands, which may hold the lines read up to then.
 */
#include "game/scripting/PlayScript.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace game {
namespace {

// Ties a command word to its kind and to the shape of its arguments. A new command with an
// existing shape needs a row in Commands and code that runs it, but no new parsing.
struct Syntax {
    PlayCommand::Kind kind;
    enum class Args {
        None,
        Number,
        Name,
        NumberAndName,
        TwoNames,
        NumberAndTwoNames,
        TwoNumbers,
        FourNumbers,
        Text
    } args;
};

const std::map<std::string, Syntax>& Commands() {
    using K = PlayCommand::Kind;
    using A = Syntax::Args;
    static const std::map<std::string, Syntax> commands{
        {"wait", {K::Wait, A::Number}},
        {"wait-scene", {K::WaitScene, A::Name}},
        {"tap", {K::Tap, A::Name}},
        {"hold", {K::Hold, A::NumberAndName}},
        {"tap-at", {K::TapAt, A::TwoNumbers}},
        {"drag", {K::Drag, A::TwoNames}},
        {"drag-at", {K::DragAt, A::FourNumbers}},
        {"follow", {K::Follow, A::NumberAndTwoNames}},
        {"back", {K::Back, A::None}},
        {"type", {K::Type, A::Text}},
        {"expect-log", {K::ExpectLog, A::Text}},
        {"expect-no-log", {K::ExpectNoLog, A::Text}},
        {"expect-sound", {K::ExpectSound, A::Text}},
        {"expect-active", {K::ExpectActive, A::Name}},
        {"expect-inactive", {K::ExpectInactive, A::Name}},
        {"expect-quit", {K::ExpectQuit, A::None}},
        {"screenshot", {K::Screenshot, A::Name}},
        {"dump", {K::Dump, A::Name}},
    };
    return commands;
}

std::string Trim(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

bool ReadNumber(std::istringstream& in, double& value) {
    std::string word;
    if (!(in >> word)) return false;
    try {
        size_t used = 0;
        value = std::stod(word, &used);
        return used == word.size() && std::isfinite(value);
    } catch (...) {
        return false;
    }
}

// Reads the arguments of one command; returns an error text, empty when fine.
std::string ReadArguments(const Syntax& syntax, const std::string& rest, PlayCommand& command) {
    std::istringstream in(rest);
    std::string extra;
    using A = Syntax::Args;
    switch (syntax.args) {
        case A::None: break;
        case A::Number:
            // A negative time is refused here, while the coordinates below may be negative.
            if (!ReadNumber(in, command.numbers[0]) || command.numbers[0] < 0)
                return "needs a number of seconds";
            break;
        case A::TwoNumbers:
        case A::FourNumbers: {
            int count = syntax.args == A::TwoNumbers ? 2 : 4;
            for (int i = 0; i < count; ++i) {
                if (!ReadNumber(in, command.numbers[i])) {
                    return "needs " + std::to_string(count) + " numbers";
                }
            }
            break;
        }
        case A::Name:
            // A name is the rest of the line: object names may have spaces.
            command.text = Trim(rest);
            if (command.text.empty()) return "needs a name";
            // Returns past the check for extra arguments, because the stream was not read and the
            // name itself would be taken for one.
            return {};
        case A::NumberAndName: {
            if (!ReadNumber(in, command.numbers[0]) || command.numbers[0] < 0)
                return "needs a number of seconds and a name";
            std::string name;
            // getline takes what is left after the number, so "hold 2 Play Button" gives 2 seconds
            // and the name "Play Button".
            std::getline(in, name);
            command.text = Trim(name);
            if (command.text.empty()) return "needs a number of seconds and a name";
            return {};
        }
        case A::TwoNames:
            // The names are split at white space, so neither can contain any: "drag Big Key Door"
            // ends below with the extra argument 'Door'.
            if (!(in >> command.text >> command.second)) return "needs two names";
            break;
        case A::NumberAndTwoNames:
            if (!ReadNumber(in, command.numbers[0]) || command.numbers[0] < 0 ||
                !(in >> command.text >> command.second))
                return "needs a number of seconds and two names";
            break;
        case A::Text:
            command.text = Trim(rest);
            if (command.text.empty()) return "needs a text";
            return {};
    }
    if (in >> extra) return "has an extra argument '" + extra + "'";
    return {};
}

}  // namespace

PlayScript PlayScript::Parse(const std::string& text) {
    PlayScript script;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        size_t space = line.find_first_of(" \t");
        std::string word = line.substr(0, space);
        // The line is trimmed, so a space found here has an argument after it. A bare word gives
        // an empty rest, and the argument shape decides whether that is accepted.
        std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        auto it = Commands().find(word);
        if (it == Commands().end()) {
            script.error = "line " + std::to_string(number) + ": unknown command '" + word + "'";
            return script;
        }
        PlayCommand command;
        command.kind = it->second.kind;
        command.line = number;
        std::string error = ReadArguments(it->second, rest, command);
        if (!error.empty()) {
            script.error = "line " + std::to_string(number) + ": " + word + " " + error;
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

PlayScript PlayScript::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        PlayScript script;
        script.error = "cannot read '" + path + "'";
        return script;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

}  // namespace game
