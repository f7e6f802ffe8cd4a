/*
 * Static entry points that forward to the resource cache of the current renderer. A call finds the
 * cache, strips leading slashes from the path and passes it on. With no renderer, loads return
 * null or an empty list and Exists returns false.
 */
#include "engine/core/Resources.h"

#include "core/ResourceCache.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
// The result must be checked for null by each caller. The warning shows the path as the caller
// wrote it, before Clean.
ResourceCache* Cache(const std::string& path) {
    Renderer* renderer = Renderer::Current();
    if (!renderer) {
        Log::Warning("No engine is running: '{0}' cannot be loaded", path);
        return nullptr;
    }
    return &renderer->Cache();
}

// Asset paths are relative to the store; a leading slash is a common slip.
std::string Clean(const std::string& path) {
    // "//ui/icon" has its first other character at 2 and becomes "ui/icon"; a path of slashes
    // alone becomes empty.
    size_t start = path.find_first_not_of('/');
    return start == std::string::npos ? std::string() : path.substr(start);
}
}  // namespace

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
    auto sprites = LoadSprites(path);
    // A picture with several frames yields the first one; the whole set is loaded and cached all
    // the same.
    return sprites.empty() ? nullptr : sprites.front();
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadSprites(const std::string& path) {
    ResourceCache* cache = Cache(path);
    return cache ? cache->Sprites(Clean(path)) : std::vector<std::shared_ptr<Sprite>>{};
}

std::shared_ptr<Texture> Resources::LoadTexture(const std::string& path) {
    ResourceCache* cache = Cache(path);
    return cache ? cache->LoadTexture(Clean(path)) : nullptr;
}

std::shared_ptr<const std::string> Resources::LoadText(const std::string& path) {
    ResourceCache* cache = Cache(path);
    return cache ? cache->Text(Clean(path)) : nullptr;
}

std::shared_ptr<const std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
    ResourceCache* cache = Cache(path);
    return cache ? cache->Bytes(Clean(path)) : nullptr;
}

bool Resources::Exists(const std::string& path) {
    ResourceCache* cache = Cache(path);
    return cache && cache->Exists(Clean(path));
}

void Resources::Unload(const std::string& path) {
    if (ResourceCache* cache = Cache(path)) cache->Unload(Clean(path));
}

void Resources::UnloadUnusedAssets() {
    // Has no path to report, so it skips Cache and does nothing, without a warning, when there is
    // no renderer.
    if (Renderer* renderer = Renderer::Current()) renderer->Cache().UnloadUnused();
}

}  // namespace engine
