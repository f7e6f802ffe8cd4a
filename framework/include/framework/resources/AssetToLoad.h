#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/resources/ObjectToAttach.h"

namespace engine {
class Texture;
}

namespace framework {

// One picture a page loads while it is shown, and where it goes.
struct AssetToLoad {
    std::vector<ObjectToAttach> ObjectsToLoading;
    // Relative to the built-in store, with extension ("Graphics/Menu/background.svg").
    std::string Path;
    // Set while loaded.
    std::shared_ptr<engine::Texture> LoadedTexture;

    // The folder, "/" and the file name without extension, "/"-separated.
    std::string PathWithoutExtension() const;
};

}  // namespace framework
