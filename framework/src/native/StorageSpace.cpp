/*
 * Measures the space available to the process on the volume holding a folder, in whole megabytes,
 * and turns failures into a logged 0.
 */
#include "framework/native/StorageSpace.h"

#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace framework {

int StorageSpace::FreeMegabytes(const std::filesystem::path& folder) {
    if (folder.empty()) {
        engine::Log::Warning("No data folder to measure the free space of; reporting 0");
        return 0;
    }
    std::error_code error;
    // "available" is what an unprivileged process may use, not the root reserve.
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    // This overload reports failure through the error code instead of throwing; an undeterminable
    // size is the type's largest value, hence the -1 cast.
    if (error || space.available == static_cast<std::uintmax_t>(-1)) {
        engine::Log::Warning("Cannot measure the free space of '{0}': {1}; reporting 0",
                             folder.string(), error ? error.message() : "unknown size");
        return 0;
    }
    // Division rounds down, so 1572864 bytes give 1. Capping at the int maximum keeps a huge
    // volume from turning negative.
    const std::uintmax_t megabytes = space.available / 1048576;
    const auto largest = static_cast<std::uintmax_t>(std::numeric_limits<int>::max());
    return static_cast<int>(megabytes < largest ? megabytes : largest);
}

}  // namespace framework
