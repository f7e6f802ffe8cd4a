/*
 * Loads assets straight from the engine by path and unloads them by name. Unload first offers the
 * asset to DestroySceneAsset, which handles game objects and components, and only then treats it
 * as a stored picture or an audio clip. Kinds it does not list, such as a bundle, are left
 * untouched.
 */
#include "framework/resources/ResourcesLoaderDefault.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/resources/ResourcePath.h"

namespace framework {

std::shared_ptr<engine::Sprite> ResourcesLoaderDefault::LoadSprite(const std::string& path) {
    return engine::Resources::LoadSprite(path);
}

std::shared_ptr<engine::Texture> ResourcesLoaderDefault::LoadTexture(const std::string& path) {
    return engine::Resources::LoadTexture(path);
}

std::shared_ptr<engine::AudioClip> ResourcesLoaderDefault::LoadAudioClip(const std::string& path) {
    return engine::AudioClip::Load(path);
}

std::shared_ptr<const std::string> ResourcesLoaderDefault::LoadText(const std::string& path) {
    return engine::Resources::LoadText(path);
}

// Returns true for a game object or component even if its reference is empty, so the caller stops
// looking for another kind.
bool ResourcesLoaderDefault::DestroySceneAsset(const LoadedAsset& asset) {
    if (const auto* object = std::get_if<engine::Ref<engine::GameObject>>(&asset)) {
        if (engine::GameObject* target = object->Get()) engine::GameObject::Destroy(target);
        return true;
    }
    if (const auto* component = std::get_if<engine::Ref<engine::Component>>(&asset)) {
        if (engine::Component* target = component->Get()) engine::GameObject::Destroy(target);
        return true;
    }
    return false;
}

void ResourcesLoaderDefault::Unload(const LoadedAsset& asset) {
    if (DestroySceneAsset(asset)) return;
    // The store keeps pictures under their store path, which is the texture's name.
    if (const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset)) {
        if (*texture) engine::Resources::Unload((*texture)->Name());
    } else if (const auto* sprite = std::get_if<std::shared_ptr<engine::Sprite>>(&asset)) {
        // A sprite is unloaded through its texture, so other sprites cut from that texture lose
        // its store entry too.
        if (*sprite && (*sprite)->GetTexture()) {
            engine::Resources::Unload((*sprite)->GetTexture()->Name());
        }
    } else if (const auto* clip = std::get_if<std::shared_ptr<engine::AudioClip>>(&asset)) {
        engine::AudioSystem* audio = engine::AudioSystem::Current();
        // The audio system does the unloading, so nothing happens when none is current.
        if (*clip && audio) audio->UnloadClip((*clip)->Name());
    }
}

std::vector<std::shared_ptr<engine::Sprite>> ResourcesLoaderDefault::ExtractSprites(
    const std::string& path, const std::shared_ptr<engine::Texture>&) {
    // The store looks the sprites up by path, so the texture passed in is not used. "art/star.png"
    // asks for "art/star".
    return engine::Resources::LoadSprites(ResourcePath::WithoutExtension(path));
}

}  // namespace framework
