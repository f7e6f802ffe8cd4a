#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/resources/ResourcesLoaderBase.h"
#include "framework/resources/SpriteInfo.h"
#include "framework/resources/TextureWrapMode.h"

namespace framework {

// Textures decoded from raw picture files kept as plain data in the built-in store, cut into
// sprites by the import-settings text stored beside them (see YAMLParser); sprites, sounds and
// texts still come from the store. For a path P the raw picture is the first of P + each of
// ImageExtensions() that exists, and its description is that name + ".meta".
class ResourcesLoaderBytes : public ResourcesLoaderBase {
public:
    // In the order they are tried.
    static const std::vector<std::string>& ImageExtensions();

    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) override;
    // The texture cached for the path, or a new one decoded from the raw picture (not cached:
    // only ExtractSprites caches). Throws std::invalid_argument("Incorrect asset name:" + path)
    // when no raw picture exists; nullptr (logged) when the bytes are no picture.
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& path) override;
    std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) override;
    std::shared_ptr<const std::string> LoadText(const std::string& path) override;
    // A cached texture is forgotten with its sprites; scene objects and components are destroyed.
    void Unload(const LoadedAsset& asset) override;
    // The sprites the description lists, or the whole texture as one sprite; cut once per path
    // and cached with the texture. `path` may carry the picture's extension.
    std::vector<std::shared_ptr<engine::Sprite>> ExtractSprites(
        const std::string& path, const std::shared_ptr<engine::Texture>& texture) override;
    void SetNavigationController(NavigationControllerBase*) override {}

    // The description's sprites (nothing when it is missing or lists none).
    static std::optional<std::vector<SpriteInfo>> ReadMeta(const std::string& path);
    // Clamp when the description is missing.
    static TextureWrapMode ReadWrapModeFromMeta(const std::string& path);
    // 100 when the description is missing.
    static float ReadSpriteSizeFromMeta(const std::string& path);
    // The plain-data asset at exactly `path`, read without a warning when it does not exist.
    static std::optional<std::vector<uint8_t>> ReadRawAsset(const std::string& path);

    // Forgets every cached texture (the cache is shared by all loaders of the process).
    static void ClearCache();
    static size_t CachedPathCount() { return TexturesFromBytes().size(); }

private:
    struct CachedSheet {
        std::shared_ptr<engine::Texture> texture;
        std::vector<std::shared_ptr<engine::Sprite>> sprites;
    };
    static std::map<std::string, CachedSheet>& TexturesFromBytes();
    static std::vector<std::shared_ptr<engine::Sprite>> CutSprites(
        const std::string& path, const std::shared_ptr<engine::Texture>& texture);
};

}  // namespace framework
