#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace framework {

// Loads a single texture the way the application's LoadType asks: decoded from a raw picture in
// Bytes mode, from the built-in store otherwise. The game itself loads through
// EntryPointBase::ResourcesLoader(); this is for framework users that need a bare texture.
class ResourcesWrapper {
public:
    static std::shared_ptr<engine::Texture> Load(const std::string& path);
    // Decoded from the raw picture at `path`, or else at `path` + ".png"; nullptr when neither
    // exists or the bytes are no picture. Remembered until UnloadAsset.
    static std::shared_ptr<engine::Texture> LoadBytes(const std::string& path);
    // Forgets a texture this class decoded, or else unloads it from the built-in store.
    static void UnloadAsset(const std::shared_ptr<engine::Texture>& asset);
    static size_t DecodedTextureCount() { return TexturesFromBytes().size(); }

private:
    static std::vector<std::shared_ptr<engine::Texture>>& TexturesFromBytes();
};

}  // namespace framework
