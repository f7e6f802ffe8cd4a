#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reads whole files through SDL, which also reaches into an Android package, where no folder
// can be listed. A folder is never a file.
class FileReader {
public:
    static constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();

    // The file's bytes, or nothing; `problem` (when given) then says why. A file larger than
    // `maxBytes` is refused unread.
    static std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& file,
                                                       uint64_t maxBytes = kNoLimit,
                                                       std::string* problem = nullptr);
    // Whether the file is there and can be opened for reading.
    static bool Exists(const std::filesystem::path& file);
};

}  // namespace engine
