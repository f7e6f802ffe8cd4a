#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/AssetBundleManifest.h"

namespace engine {
class AudioClip;
class Sprite;
class Texture;
}  // namespace engine

namespace framework {

// An asset bundle read into memory (see AssetBundleManifest for the files). Its assets are
// named by full asset paths ("Assets/Resources/Graphics/Menu/play.svg") and looked up in lower
// case. Pictures (.svg, .png, .jpg, .jpeg) load as textures and sprites; a picture with an asset
// "<path without extension>.meta" beside it is a sprite sheet in the engine's SpriteSheet
// format. Sounds are .ogg or .wav, texts .txt, .json or .bytes. The same asset name gives back
// the same object until the bundle is unloaded.
//
// T is one of engine::Texture, engine::Sprite, engine::AudioClip and const std::string (text).
class AssetBundle {
public:
    // Reads `archive` and `archive`.manifest. A missing, truncated or garbled pair logs one
    // error line and gives nullptr.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& archive);
    // The same checks for bytes already in memory; `name` is the bundle's file name.
    static std::shared_ptr<AssetBundle> FromMemory(const std::string& name,
                                                   std::string_view manifest,
                                                   std::vector<uint8_t> archive);

    const std::string& Name() const { return name_; }
    // Every asset's full path in lower case, in archive order; empty once unloaded.
    std::vector<std::string> GetAllAssetNames() const;
    // The asset of that name (any case) as a T; nullptr when it is missing, unloaded or of
    // another kind.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName);
    // The asset with its sub-assets: every sprite of a sprite sheet; one element otherwise.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAssetWithSubAssets(const std::string& assetName);
    // Lets go of the archive's bytes; with `unloadAllLoadedObjects` also of every object loaded
    // from it (those still held elsewhere live on). Nothing loads from it afterwards.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

private:
    struct Entry {
        std::string name;  // as packed: the name loaded objects are given
        uint64_t offset = 0;
        uint64_t size = 0;
    };
    AssetBundle(std::string name, const AssetBundleManifest& manifest,
                std::vector<uint8_t> archive);
    // The bundle when the archive is the one the manifest describes; nullptr (logged) otherwise.
    static std::shared_ptr<AssetBundle> Build(const std::string& name,
                                              const AssetBundleManifest& manifest,
                                              std::vector<uint8_t> archive);

    const Entry* Find(const std::string& assetName) const;
    std::string_view BytesOf(const Entry& entry) const;
    std::shared_ptr<engine::Texture> TextureOf(const Entry& entry);
    std::vector<std::shared_ptr<engine::Sprite>> SpritesOf(const Entry& entry);
    std::shared_ptr<engine::AudioClip> ClipOf(const Entry& entry);
    std::shared_ptr<const std::string> TextOf(const Entry& entry);

    std::string name_;
    std::vector<uint8_t> archive_;
    std::map<std::string, Entry> entries_;  // by lower-case name
    std::vector<std::string> order_;        // lower-case names in archive order
    bool unloaded_ = false;
    std::map<std::string, std::shared_ptr<engine::Texture>> textures_;
    std::map<std::string, std::vector<std::shared_ptr<engine::Sprite>>> sprites_;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
    std::map<std::string, std::shared_ptr<const std::string>> texts_;
};

}  // namespace framework
