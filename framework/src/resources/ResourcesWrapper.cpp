/*
 * Loads textures by path and unloads them again, by one of two routes picked from the running
 * application's load type: the engine's resource store, or raw asset bytes turned into a texture.
 * Textures made from bytes are kept in a list held by the current services. Being in that list is
 * what tells UnloadAsset which route a texture came from.
 */
#include "framework/resources/ResourcesWrapper.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/render/Texture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcePath.h"
#include "framework/resources/ResourcesLoaderBytes.h"

namespace framework {

std::vector<std::shared_ptr<engine::Texture>>& ResourcesWrapper::TexturesFromBytes() {
    return engine::Services::Current().Get<std::vector<std::shared_ptr<engine::Texture>>>();
}

std::shared_ptr<engine::Texture> ResourcesWrapper::Load(const std::string& path) {
    EntryPointBase* application = EntryPointBase::Current();
    if (application && application->LoadType == ResourcesLoadType::Bytes) return LoadBytes(path);
    return engine::Resources::LoadTexture(path);
}

std::shared_ptr<engine::Texture> ResourcesWrapper::LoadBytes(const std::string& path) {
    auto bytes = ResourcesLoaderBytes::ReadRawAsset(path);
    // The path is tried as given first, so "a/b" is looked for as "a/b.png" only when "a/b" itself
    // yields nothing.
    if (!bytes) bytes = ResourcesLoaderBytes::ReadRawAsset(path + ".png");
    if (!bytes) return nullptr;
    auto texture =
        engine::Texture::FromBytes(std::move(*bytes), ResourcePath::FileNameWithoutExtension(path));
    if (texture) TexturesFromBytes().push_back(texture);
    return texture;
}

void ResourcesWrapper::UnloadAsset(const std::shared_ptr<engine::Texture>& asset) {
    if (!asset) return;
    auto& textures = TexturesFromBytes();
    if (auto found = std::find(textures.begin(), textures.end(), asset); found != textures.end()) {
        // Erasing drops the list's share of the texture; it lives on while other holders keep
        // theirs.
        textures.erase(found);
        return;
    }
    engine::Resources::Unload(asset->Name());
}

}  // namespace framework
