/*
 * Turns the program's arguments into a CommandLine value, or into one error message. Parse walks
 * the arguments once, left to right, and stops at the first problem. Small strict parsers check
 * each number as a whole and write their result only on success, so a refused value leaves the
 * field's default in place. Nothing is printed here: the caller must look at help and error before
 * it uses the other fields.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {
// The --size error text repeats both bounds as words, so a change here needs one there too.
constexpr int kMinimumSide = 64;
constexpr int kMaximumSide = 16384;
// The --activity error and the usage text spell this number out and must change with it.
constexpr int kActivityCount = 20;

bool IsDigits(std::string_view text) {
    // Refusing empty text is what rejects a missing part, such as the width in "x1080" or the
    // fraction in "3.".
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// A whole number written in decimal digits only: no sign, no spaces, no base prefix.
bool ParseCount(std::string_view text, int minimum, int maximum, int& result) {
    if (!IsDigits(text)) return false;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digits are already checked, so this catches numbers too large for an int, such as
    // 99999999999.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if (value < minimum || value > maximum) return false;
    result = value;
    return true;
}

// Digits with an optional fraction ("3", "0.5"): no sign, exponent, hex, inf or nan.
bool ParseSeconds(std::string_view text, double& seconds) {
    size_t point = text.find('.');
    // Without a point, find gives npos and substr returns the whole text, so "3" takes the same
    // path as "0.5".
    std::string_view whole = text.substr(0, point);
    if (!IsDigits(whole)) return false;
    // Only the first point splits the text: "1.2.3" leaves "2.3" as its fraction, which is not all
    // digits and is refused.
    if (point != std::string_view::npos && !IsDigits(text.substr(point + 1))) return false;
    double value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return false;
    }
    seconds = value;
    return true;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    // Splits at the first x of either case. "1920x1080x2" leaves "1080x2" for the height, which
    // ParseCount refuses.
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    // Both sides go to locals first, so a good width with a bad height changes neither output.
    int w = 0, h = 0;
    if (!ParseCount(text.substr(0, x), kMinimumSide, kMaximumSide, w) ||
        !ParseCount(text.substr(x + 1), kMinimumSide, kMaximumSide, h)) {
        return false;
    }
    width = w;
    height = h;
    return true;
}
}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        const std::string& arg = arguments[i];
        // Fetches the argument after the current option and moves i onto it, so the loop does not
        // read it again as an option. A missing or empty one sets the error and returns nothing.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                line.error = arg + " needs " + what;
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so help and error can both be set; main looks at help
            // first.
            line.help = true;
        } else if (arg == "--seconds") {
            auto text = value("a number of seconds");
            // When the value is missing, text is empty and the test stops there, which keeps the
            // "needs" message already set. The other options with a value rely on the same order.
            if (text && !ParseSeconds(*text, line.seconds)) {
                line.error = "bad --seconds (a number like 3 or 0.5): " + *text;
            }
        } else if (arg == "--size") {
            auto text = value("WIDTHxHEIGHT");
            if (text && !ParseSize(*text, line.width, line.height)) {
                line.error = "bad --size (WIDTHxHEIGHT, each 64 to 16384): " + *text;
            }
        } else if (arg == "--data-dir") {
            if (auto text = value("a folder")) line.dataDir = *text;
        } else if (arg == "--assets") {
            if (auto text = value("a folder")) line.assetsDir = *text;
        } else if (arg == "--play") {
            if (auto text = value("a play file")) line.playFile = *text;
        } else if (arg == "--activity") {
            auto text = value("an activity number");
            if (text && !ParseCount(*text, 1, kActivityCount, line.activity)) {
                line.error = "bad --activity (1 to 20): " + *text;
            }
        } else if (arg == "--gallery") {
            line.gallery = true;
        } else if (arg == "--random-input") {
            auto text = value("a seed");
            int seed = 0;
            // The range stops at the largest int, so the cast to unsigned below never changes the
            // number. Zero is a valid seed, which is why the field is an optional.
            if (text && !ParseCount(*text, 0, std::numeric_limits<int>::max(), seed)) {
                line.error = "bad --random-input (a whole number): " + *text;
            } else if (text) {
                line.randomInputSeed = static_cast<unsigned>(seed);
            }
        } else if (arg == "--screenshot") {
            if (auto text = value("a PNG file")) line.screenshot = *text;
        } else if (arg == "--screenshot-every") {
            // The one option that takes two values: the second call to value starts from the i the
            // first one moved, so "--screenshot-every 2 shots" reads "2" and then "shots".
            auto seconds = value("a number of seconds and a folder");
            if (!seconds) break;  // the error is set
            // Zero is refused because a screenshotEvery of 0 means that no series was asked for.
            if (!ParseSeconds(*seconds, line.screenshotEvery) || line.screenshotEvery <= 0) {
                line.error = "bad --screenshot-every (more than 0 seconds): " + *seconds;
            } else if (auto folder = value("a folder")) {
                line.screenshotFolder = *folder;
            }
        } else {
            line.error = "unknown argument: " + arg;
        }
    }
    // Checked after the loop so that the order of the two options does not matter. An earlier
    // error is kept.
    if (line.error.empty() && line.gallery && line.activity > 0) {
        line.error = "--gallery and --activity cannot be used together";
    }
    return line;
}

std::string CommandLine::Usage() {
    return "usage: count-along [options]\n"
           "  --headless          no window and no sound device; time runs as fast as it can\n"
           "  --seconds S         end after S seconds of game time\n"
           "  --size WxH          screen size in pixels (default 1920x1080)\n"
           "  --data-dir DIR      where settings are kept (default: the user's data folder)\n"
           "  --assets DIR        the game's assets folder (it holds Resources/)\n"
           "  --activity N        open activity N (1 to 20) once the main menu is up\n"
           "  --gallery           open the widget gallery (for developers) over the main menu\n"
           "  --play FILE         run a scripted session (see README); exit 1 if it fails\n"
           "  --random-input SEED play like a restless child, seeded and reproducible\n"
           "  --screenshot FILE   save the last frame as PNG\n"
           "  --screenshot-every S DIR   save a PNG every S seconds of game time\n"
           "  --help              show this and exit\n"
           "exit status: 0 ok, 1 a failed session or missing assets, 2 bad arguments\n";
}
