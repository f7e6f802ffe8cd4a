#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class AudioClip;
class Sprite;
class Texture;
}  // namespace engine

namespace framework {

class AssetBundle;
class NavigationControllerBase;

// Anything a loader hands out (or a scene object), for giving it back with Unload.
using LoadedAsset = std::variant<std::shared_ptr<engine::Texture>, std::shared_ptr<engine::Sprite>,
                                 std::shared_ptr<engine::AudioClip>, std::shared_ptr<AssetBundle>,
                                 engine::Ref<engine::GameObject>, engine::Ref<engine::Component>>;

// Where the game's pictures, sounds and texts come from. Callers name an asset by its path in the
// built-in store without extension ("Graphics/Common/star") and never learn where it really
// comes from; EntryPointBase::ResourcesLoader() is the one every part uses.
//
// A missing asset gives nullptr (logged) from the built-in-store loaders; the byte and bundle
// loaders throw std::invalid_argument("Incorrect asset name:" + path) instead, which abandons the
// caller's operation (the engine logs it and goes on with the frame).
class ResourcesLoaderBase {
public:
    virtual ~ResourcesLoaderBase() = default;

    virtual std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) = 0;
    virtual std::shared_ptr<engine::Texture> LoadTexture(const std::string& path) = 0;
    virtual std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) = 0;
    virtual std::shared_ptr<const std::string> LoadText(const std::string& path) = 0;
    // Gives back an asset obtained from this loader.
    virtual void Unload(const LoadedAsset& asset) = 0;
    // The sprites of the picture at `path` (with or without its extension), whose texture is
    // `texture`.
    virtual std::vector<std::shared_ptr<engine::Sprite>> ExtractSprites(
        const std::string& path, const std::shared_ptr<engine::Texture>& texture) = 0;
    // Called once the navigation controller exists.
    virtual void SetNavigationController(NavigationControllerBase* navigationController) = 0;

    // Asks the platform to let go of every picture, text and sound nobody holds any more.
    static void ReleaseUnusedAssets();
};

}  // namespace framework
