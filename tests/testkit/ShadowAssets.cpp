#include "testkit/ShadowAssets.h"

#include <fstream>

namespace testkit {

void ShadowAssets(const std::filesystem::path& folder, const std::filesystem::path& replaced,
                  const std::string& bytes) {
    namespace fs = std::filesystem;
    fs::path original = COUNT_ALONG_ASSETS_DIR;
    fs::path copy = folder;
    // Level by level down to the replaced file: a real folder whose entries link to the
    // original's, but for the one on the way down.
    for (const fs::path& part : replaced) {
        fs::create_directories(copy);
        for (const fs::directory_entry& entry : fs::directory_iterator(original)) {
            if (entry.path().filename() != part) {
                fs::create_symlink(entry.path(), copy / entry.path().filename());
            }
        }
        original /= part;
        copy /= part;
    }
    std::ofstream(copy, std::ios::binary) << bytes;
}

}  // namespace testkit
