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
    bool help = false;
    std::string error;  // set when the arguments could not be read

    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};
