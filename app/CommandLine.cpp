#include "CommandLine.h"

#include <cstdio>

namespace {
bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

bool ParseSeconds(const std::string& text, double& seconds) {
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        if (used != text.size() || value < 0) return false;
        seconds = value;
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                line.error = arg + " needs " + what;
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--seconds") {
            auto text = value("a number of seconds");
            if (text && !ParseSeconds(*text, line.seconds)) line.error = "bad --seconds: " + *text;
        } else if (arg == "--size") {
            auto text = value("WIDTHxHEIGHT");
            if (text && !ParseSize(*text, line.width, line.height)) line.error = "bad --size: " + *text;
        } else if (arg == "--data-dir") {
            if (auto text = value("a folder")) line.dataDir = *text;
        } else if (arg == "--assets") {
            if (auto text = value("a folder")) line.assetsDir = *text;
        } else if (arg == "--play") {
            if (auto text = value("a play file")) line.playFile = *text;
        } else if (arg == "--activity") {
            auto text = value("an activity number");
            double number = 0;
            if (text && (!ParseSeconds(*text, number) || number < 1 || number > 20 ||
                         number != static_cast<int>(number))) {
                line.error = "bad --activity (1 to 20): " + *text;
            }
            line.activity = static_cast<int>(number);
        } else if (arg == "--screenshot") {
            if (auto text = value("a PNG file")) line.screenshot = *text;
        } else if (arg == "--screenshot-every") {
            auto seconds = value("a number of seconds and a folder");
            if (seconds && (!ParseSeconds(*seconds, line.screenshotEvery) || line.screenshotEvery <= 0)) {
                line.error = "bad --screenshot-every: " + *seconds;
            } else if (auto folder = value("a folder")) {
                line.screenshotFolder = *folder;
            }
        } else {
            line.error = "unknown argument: " + arg;
        }
        if (!line.error.empty()) break;
    }
    return line;
}

std::string CommandLine::Usage() {
    return "usage: count-along [options]\n"
           "  --headless          no window and no sound device; time runs as fast as it can\n"
           "  --seconds S         end after S seconds of game time\n"
           "  --size WxH          screen size in pixels (default 1920x1080)\n"
           "  --data-dir DIR      where settings are kept (default: the user's data folder)\n"
           "  --assets DIR        the game's assets folder\n"
           "  --activity N        open activity N once the main menu is up\n"
           "  --play FILE         run a scripted session (see README); exit 1 if it fails\n"
           "  --screenshot FILE   save the last frame as PNG\n"
           "  --screenshot-every S DIR   save a PNG every S seconds of game time\n";
}
