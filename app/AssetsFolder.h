#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Finds the game's assets folder: the one given on the command line, else the first
// of <executable's folder>/assets (a build tree) and <executable's folder>/../share/count-along
// (an install) that holds Resources/. The checkout the game was built in plays no part.
class AssetsFolder {
public:
    // `configured` may be empty; `executable` is the running program's path (may be empty).
    AssetsFolder(const std::filesystem::path& configured, const std::filesystem::path& executable);

    bool Found() const { return !folder_.empty(); }
    const std::filesystem::path& Folder() const { return folder_; }
    // The folders looked at, in order.
    const std::vector<std::filesystem::path>& Tried() const { return tried_; }
    // What to tell the player when no folder holds the assets: the folders looked at.
    std::string MissingMessage() const;

    // The running program's own file (from /proc/self/exe); empty when unknown.
    static std::filesystem::path RunningExecutable();

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> tried_;
};
