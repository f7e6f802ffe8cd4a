/*
 * The constructor lists candidate folders, then keeps the first one holding a Resources directory.
 * The error text reads the same list, so it names the folders that were considered. A configured
 * folder replaces the guesses next to the executable, so a mistyped one is reported instead of
 * being hidden by a fallback.
 */
#include "AssetsFolder.h"

#include <system_error>

namespace {
bool HoldsAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload returns false instead of throwing, so an unreadable candidate just
    // fails the test.
    return std::filesystem::is_directory(folder / "Resources", error);
}
}  // namespace

AssetsFolder::AssetsFolder(const std::filesystem::path& configured,
                           const std::filesystem::path& executable) {
    if (!configured.empty()) {
        tried_.push_back(configured);
    } else if (!executable.empty()) {
        std::filesystem::path folder = executable.parent_path();
        tried_.push_back(folder / "assets");
        // For /usr/bin/count-along this gives /usr/share/count-along; the ".." is folded as text,
        // without following symlinks.
        tried_.push_back((folder / ".." / "share" / "count-along").lexically_normal());
    }
    for (const auto& candidate : tried_) {
        if (HoldsAssets(candidate)) {
            folder_ = candidate;
            return;
        }
    }
}

std::string AssetsFolder::MissingMessage() const {
    std::string message = "the game's assets are missing: no Resources/ folder in";
    if (tried_.empty()) message += " any known place";
    for (const auto& folder : tried_) message += "\n  " + folder.string();
    return message + "\nGive the assets folder with --assets DIR.";
}

std::filesystem::path AssetsFolder::RunningExecutable() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}
