/*
 * Makes a randomly named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "testkit/TempDir.h"

#include <random>
#include <string>

namespace testkit {

TempDir::TempDir() {
    std::random_device device;
    std::mt19937_64 random(device());
    auto base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("count-along-test-" + std::to_string(random()));
    } while (std::filesystem::exists(path_));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testkit
