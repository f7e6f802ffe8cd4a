#pragma once

#include <filesystem>

namespace framework {

// Free room on the file system that holds a folder.
class StorageSpace {
public:
    // Whole megabytes (1048576 bytes) the game may still write below `folder`; 0, logged, when
    // the folder is unset or the system cannot tell.
    static int FreeMegabytes(const std::filesystem::path& folder);
};

}  // namespace framework
