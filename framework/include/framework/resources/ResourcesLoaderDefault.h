#pragma once

#include "framework/resources/ResourcesLoaderBase.h"

namespace framework {

// Everything from the built-in store (engine::Resources, sounds through engine::AudioClip).
class ResourcesLoaderDefault : public ResourcesLoaderBase {
public:
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) override;
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& path) override;
    std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) override;
    std::shared_ptr<const std::string> LoadText(const std::string& path) override;
    // Scene objects and components are destroyed; pictures and sounds are forgotten by the store
    // (whoever still holds them keeps them).
    void Unload(const LoadedAsset& asset) override;
    // Every sprite of the store's picture at the path without extension; `texture` is not used.
    std::vector<std::shared_ptr<engine::Sprite>> ExtractSprites(
        const std::string& path, const std::shared_ptr<engine::Texture>& texture) override;
    void SetNavigationController(NavigationControllerBase*) override {}

    // The part of Unload every loader shares: destroys a scene object or a component; false for
    // any other asset.
    static bool DestroySceneAsset(const LoadedAsset& asset);
};

}  // namespace framework
