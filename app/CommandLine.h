#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the player asked for on the command line.
struct CommandLine {
    bool headless = false;
    double seconds = -1;  // < 0: run until quit
    int width = 1920;
    int height = 1080;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::filesystem::path playFile;           // a scripted session to run
    int activity = 0;                         // > 0: open this activity once the menu is up
    bool gallery = false;                     // open the widget gallery once the menu is up
    std::optional<unsigned> randomInputSeed;  // play with seeded random input
    std::filesystem::path screenshot;         // the last frame, as PNG
    double screenshotEvery = 0;               // > 0: one PNG every so many seconds
    std::filesystem::path screenshotFolder;
    bool help = false;
    std::string error;  // set when the arguments could not be read

    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};
