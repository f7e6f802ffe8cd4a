// Play files are written by hand. Any text is read or refused naming its line; every command read
// has the arguments its kind needs, and writing the commands out again reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/scripting/PlayScript.h"

using game::PlayCommand;
using game::PlayScript;
using Kind = PlayCommand::Kind;

namespace {

// Checks the play script parser by a round trip. The fuzzer's bytes are parsed; a refused text
// only has to name a line, while accepted commands are checked against the shape their kind has in
// one table and written out again on their old line numbers. That text is parsed a second time and
// the two command lists must agree field by field. Each broken expectation ends in abort, which
// the fuzzer records as a crash.
enum class Shape { None, Seconds, Name, SecondsAndName, TwoNames, TwoPoints, FourPoints };

struct Form {
    const char* word;
    Shape shape;
};

// Built once, on the first call. A kind without a row here makes Written abort, so a new command
// needs its row, and a new shape also needs a case in Written.
const std::map<Kind, Form>& Forms() {
    static const std::map<Kind, Form> forms{
        {Kind::Wait, {"wait", Shape::Seconds}},
        {Kind::WaitScene, {"wait-scene", Shape::Name}},
        {Kind::Tap, {"tap", Shape::Name}},
        {Kind::Hold, {"hold", Shape::SecondsAndName}},
        {Kind::TapAt, {"tap-at", Shape::TwoPoints}},
        {Kind::Drag, {"drag", Shape::TwoNames}},
        {Kind::DragAt, {"drag-at", Shape::FourPoints}},
        {Kind::Back, {"back", Shape::None}},
        {Kind::ExpectLog, {"expect-log", Shape::Name}},
        {Kind::ExpectNoLog, {"expect-no-log", Shape::Name}},
        {Kind::ExpectSound, {"expect-sound", Shape::Name}},
        {Kind::ExpectActive, {"expect-active", Shape::Name}},
        {Kind::ExpectInactive, {"expect-inactive", Shape::Name}},
        {Kind::ExpectQuit, {"expect-quit", Shape::None}},
        {Kind::Screenshot, {"screenshot", Shape::Name}},
        {Kind::Dump, {"dump", Shape::Name}},
    };
    return forms;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A name as the parser hands it over: not empty, no line break, no blank at either end.
bool IsTrimmedName(const std::string& text) {
    // The empty test has to come first: front and back are undefined on an empty string.
    return !text.empty() && !IsBlank(text.front()) && !IsBlank(text.back()) &&
           text.find('\n') == std::string::npos;
}

// Stricter than a trimmed name, because two names share one line with a space between: "a b"
// followed by "c" would come out as three words.
bool IsWord(const std::string& text) {
    return !text.empty() && text.find_first_of(" \t\r\n\v\f") == std::string::npos;
}

std::string Number(double value) {
    char text[40];
    // Seventeen significant digits bring every finite double back exactly; 0.1 is written as
    // 0.10000000000000001. The longest result has 24 characters, so it fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The command as a line of a play file; aborts when it lacks what its kind needs.
std::string Written(const PlayCommand& command) {
    auto form = Forms().find(command.kind);
    if (form == Forms().end()) std::abort();
    std::string line = form->second.word;
    const double* n = command.numbers;
    // All four numbers are tested whatever the shape, so slots the kind doesn't use must be finite
    // too.
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(n[i])) std::abort();
    }
    switch (form->second.shape) {
        case Shape::None: break;
        case Shape::Seconds:
            if (n[0] < 0) std::abort();
            line += " " + Number(n[0]);
            break;
        case Shape::Name:
            if (!IsTrimmedName(command.text)) std::abort();
            line += " " + command.text;
            break;
        case Shape::SecondsAndName:
            if (n[0] < 0 || !IsTrimmedName(command.text)) std::abort();
            line += " " + Number(n[0]) + " " + command.text;
            break;
        case Shape::TwoNames:
            if (!IsWord(command.text) || !IsWord(command.second)) std::abort();
            line += " " + command.text + " " + command.second;
            break;
        case Shape::TwoPoints: line += " " + Number(n[0]) + " " + Number(n[1]); break;
        case Shape::FourPoints:
            line +=
                " " + Number(n[0]) + " " + Number(n[1]) + " " + Number(n[2]) + " " + Number(n[3]);
            break;
    }
    return line;
}

// Exact comparison without tolerance, which the 17 digits allow. Unused numbers and texts count as
// well, so both parses must leave them alike.
bool Same(const PlayCommand& a, const PlayCommand& b) {
    for (int i = 0; i < 4; ++i) {
        if (a.numbers[i] != b.numbers[i]) return false;
    }
    return a.kind == b.kind && a.line == b.line && a.text == b.text && a.second == b.second;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PlayScript script = PlayScript::Parse(text);
    if (!script.error.empty()) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (script.error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    // Each command back on the line it came from, so that the line numbers must match too.
    std::string rewritten;
    // The number of lines written so far, which is also the number of the last one.
    int line = 0;
    for (const PlayCommand& command : script.commands) {
        // Line numbers must start at 1 or later and rise strictly; the padding below relies on it.
        if (command.line <= line) std::abort();
        for (; line + 1 < command.line; ++line) rewritten += "\n";
        rewritten += Written(command) + "\n";
        ++line;
    }
    const PlayScript again = PlayScript::Parse(rewritten);
    // Equal counts are needed before the loop, which uses one index for both lists.
    if (!again.error.empty() || again.commands.size() != script.commands.size()) std::abort();
    for (size_t i = 0; i < script.commands.size(); ++i) {
        if (!Same(script.commands[i], again.commands[i])) std::abort();
    }
    return 0;
}
