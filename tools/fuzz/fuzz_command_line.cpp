// Arguments come from whoever starts the game. Input: the arguments separated by NUL bytes, as
// they lie in memory. A line that is read holds only values in their documented ranges, and its
// settings written out as arguments again read back the same.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CommandLine.h"

namespace {

// Empty input means no arguments, not one empty argument. Otherwise every NUL separates two, so
// "a" followed by a NUL gives "a" and an empty string.
std::vector<std::string> Split(std::string_view input) {
    std::vector<std::string> arguments;
    if (input.empty()) return arguments;
    for (size_t start = 0;;) {
        // Without a further NUL, find returns npos, the largest size_t, and min turns that into
        // the end of the input.
        const size_t end = std::min(input.find('\0', start), input.size());
        arguments.emplace_back(input.substr(start, end - start));
        if (end == input.size()) return arguments;
        start = end + 1;
    }
}

// Seconds the way they are typed: digits and a fraction, never an exponent.
std::string Seconds(double value) {
    // Room for any finite double: the largest has 309 digits before the point, and the smallest,
    // 5e-324, takes 326 characters. Without a precision, to_chars writes the shortest text that
    // reads back as exactly the same value.
    char text[400];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc()) std::abort();
    return std::string(text, end);
}

bool InRange(const CommandLine& line) {
    const bool size =
        line.width >= 64 && line.width <= 16384 && line.height >= 64 && line.height <= 16384;
    // -1 is the only negative value let through. NaN fails the comparison with 0, and infinity is
    // caught by isfinite.
    const bool seconds = line.seconds == -1 || (line.seconds >= 0 && std::isfinite(line.seconds));
    const bool activity = line.activity >= 0 && line.activity <= 20;
    // A folder is required only when an interval is set.
    const bool shots = line.screenshotEvery == 0 ||
                       (line.screenshotEvery > 0 && std::isfinite(line.screenshotEvery) &&
                        !line.screenshotFolder.empty());
    return size && seconds && activity && shots;
}

// Writes the settings as a command line for the second parse. Options at their neutral value are
// left out, so the comparison also checks that leaving them out gives that value again.
std::vector<std::string> Arguments(const CommandLine& line) {
    std::vector<std::string> arguments{
        "--size", std::to_string(line.width) + "x" + std::to_string(line.height)};
    if (line.headless) arguments.push_back("--headless");
    if (line.help) arguments.push_back("--help");
    if (line.seconds >= 0) arguments.insert(arguments.end(), {"--seconds", Seconds(line.seconds)});
    if (line.activity > 0) {
        arguments.insert(arguments.end(), {"--activity", std::to_string(line.activity)});
    }
    // Tests whether a seed is present, not its value, because seed 0 is different from no seed.
    if (line.randomInputSeed) {
        arguments.insert(arguments.end(),
                         {"--random-input", std::to_string(*line.randomInputSeed)});
    }
    // This option takes two values, the interval and then the folder.
    if (line.screenshotEvery > 0) {
        arguments.insert(arguments.end(), {"--screenshot-every", Seconds(line.screenshotEvery),
                                           line.screenshotFolder.string()});
    }
    const std::pair<const char*, const std::filesystem::path*> folders[] = {
        {"--data-dir", &line.dataDir},
        {"--assets", &line.assetsDir},
        {"--play", &line.playFile},
        {"--screenshot", &line.screenshot},
    };
    // An empty path stands for an option that was not given.
    for (const auto& [option, path] : folders) {
        if (!path->empty()) arguments.insert(arguments.end(), {option, path->string()});
    }
    return arguments;
}

// Compares seconds exactly, which works because Seconds loses no digits. A new setting has to be
// added here and in Arguments, or the round trip will not cover it.
bool Same(const CommandLine& a, const CommandLine& b) {
    return a.headless == b.headless && a.help == b.help && a.seconds == b.seconds &&
           a.width == b.width && a.height == b.height && a.activity == b.activity &&
           a.randomInputSeed == b.randomInputSeed && a.screenshotEvery == b.screenshotEvery &&
           a.screenshotFolder == b.screenshotFolder && a.dataDir == b.dataDir &&
           a.assetsDir == b.assetsDir && a.playFile == b.playFile && a.screenshot == b.screenshot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> arguments =
        Split(std::string_view(reinterpret_cast<const char*>(data), size));
    const CommandLine line = CommandLine::Parse(arguments);
    // A refused line is a valid outcome; the checks below apply only to lines that were read.
    if (!line.error.empty()) return 0;
    if (!InRange(line)) std::abort();
    // The rewritten line must be accepted too, so an error here counts as a failure just like a
    // changed setting.
    const CommandLine again = CommandLine::Parse(Arguments(line));
    if (!again.error.empty() || !Same(line, again)) std::abort();
    return 0;
}
