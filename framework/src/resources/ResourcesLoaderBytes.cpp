/*
 * Loads pictures by decoding raw bytes from the resource store and cuts them into sprites from
 * their .meta descriptions; sprites, clips and text asked for directly go straight to the engine.
 * LoadTexture probes the image extensions in order, and ExtractSprites then cuts the texture and
 * caches both under the path without extension. From then on both methods answer from that cache
 * until Unload or ClearCache removes the entry. LoadTexture itself adds nothing to the cache.
 */
#include "framework/resources/ResourcesLoaderBytes.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/resources/ResourcePath.h"
#include "framework/resources/ResourcesLoaderDefault.h"
#include "framework/resources/YAMLParser.h"

namespace framework {
namespace {
bool StoreFileExists(const std::string& relative) {
    return engine::FileReader::Exists(engine::Application::ResourcesPath() / relative);
}

// Pictures are cached by their path without extension, whichever way the caller wrote it.
std::string CacheKey(const std::string& path) {
    const auto& extensions = ResourcesLoaderBytes::ImageExtensions();
    std::string extension = ResourcePath::Lower(ResourcePath::Extension(path));
    // Only known picture extensions are cut off: "art/Star.PNG" becomes "art/Star", while
    // "art/v1.2" keeps its ".2".
    bool isPicture = std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
    return isPicture ? ResourcePath::WithoutExtension(path) : ResourcePath::Normalized(path);
}

// The description writes y from the bottom of the picture; sprites measure it from the top.
std::shared_ptr<engine::Sprite> SpriteOf(const SpriteInfo& info,
                                         const std::shared_ptr<engine::Texture>& texture,
                                         const std::string& path) {
    const glm::vec4& rect = info.Rect;
    // The rectangle is x, y, width, height. It must have an area and lie wholly within the
    // picture; a NaN fails these comparisons and is dropped as well.
    bool inside = rect.x >= 0 && rect.y >= 0 && rect.z > 0 && rect.w > 0 &&
                  rect.x + rect.z <= static_cast<float>(texture->Width()) &&
                  rect.y + rect.w <= static_cast<float>(texture->Height());
    if (!inside) {
        engine::Log::Warning("Sprite '{0}' of '{1}' lies outside the {2}x{3} picture; dropped",
                             info.Name, path, texture->Width(), texture->Height());
        return nullptr;
    }
    // With a picture 100 high, a rectangle at y 10 that is 30 high starts 100 - 10 - 30 = 60 from
    // the top.
    float top = static_cast<float>(texture->Height()) - rect.y - rect.w;
    return std::make_shared<engine::Sprite>(texture, glm::vec4(rect.x, top, rect.z, rect.w),
                                            glm::vec2(0.5f), info.Size, info.Name);
}
}  // namespace

// The order is the search order: when a picture exists with several extensions, LoadTexture takes
// the first one listed.
const std::vector<std::string>& ResourcesLoaderBytes::ImageExtensions() {
    // The game's own art is SVG, so it comes last, after the raster kinds.
    static const std::vector<std::string> extensions{".png", ".jpg", ".jpeg", ".bmp",
                                                     ".tif", ".tga", ".psd",  ".svg"};
    return extensions;
}

std::map<std::string, ResourcesLoaderBytes::CachedSheet>&
ResourcesLoaderBytes::TexturesFromBytes() {
    // The map belongs to the current services rather than to a loader, so loaders running under
    // the same services share it.
    return engine::Services::Current().Get<std::map<std::string, CachedSheet>>();
}

void ResourcesLoaderBytes::ClearCache() { TexturesFromBytes().clear(); }

std::optional<std::vector<uint8_t>> ResourcesLoaderBytes::ReadRawAsset(const std::string& path) {
    // Callers probe one name after another, so a miss is normal and gives nullopt before the store
    // is asked. A file with .bytes appended counts as present too.
    if (!StoreFileExists(path + ".bytes") && !StoreFileExists(path)) return std::nullopt;
    auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) return std::nullopt;
    std::vector<uint8_t> copy = *bytes;
    // The decoded texture keeps its own copy; the store need not keep another.
    engine::Resources::Unload(path);
    return copy;
}

std::shared_ptr<engine::Sprite> ResourcesLoaderBytes::LoadSprite(const std::string& path) {
    return engine::Resources::LoadSprite(path);
}

std::shared_ptr<engine::Texture> ResourcesLoaderBytes::LoadTexture(const std::string& path) {
    auto& cache = TexturesFromBytes();
    // A cached sheet's texture is returned as it is, which keeps it the same object that its
    // sprites were cut from.
    if (auto found = cache.find(CacheKey(path)); found != cache.end()) return found->second.texture;
    for (const std::string& extension : ImageExtensions()) {
        // The extension is appended, so path must come without one: "art/star" is tried as
        // "art/star.png", then "art/star.jpg" and so on.
        if (auto bytes = ReadRawAsset(path + extension)) {
            return engine::Texture::FromBytes(std::move(*bytes),
                                              ResourcePath::FileNameWithoutExtension(path));
        }
    }
    throw std::invalid_argument("Incorrect asset name:" + path);
}

std::shared_ptr<engine::AudioClip> ResourcesLoaderBytes::LoadAudioClip(const std::string& path) {
    return engine::AudioClip::Load(path);
}

std::shared_ptr<const std::string> ResourcesLoaderBytes::LoadText(const std::string& path) {
    return engine::Resources::LoadText(path);
}

void ResourcesLoaderBytes::Unload(const LoadedAsset& asset) {
    if (const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset)) {
        auto& cache = TexturesFromBytes();
        // The asset carries no path, so the entry is found by comparing texture pointers; a null
        // texture matches nothing.
        auto found = std::find_if(cache.begin(), cache.end(), [&](const auto& entry) {
            return *texture && entry.second.texture == *texture;
        });
        // The cached sprites go with the entry. Holders of the texture or its sprites keep them
        // alive through their own pointers.
        if (found != cache.end()) cache.erase(found);
        return;
    }
    // Scene objects and components are destroyed; other kinds, a sprite for one, are left alone
    // here.
    ResourcesLoaderDefault::DestroySceneAsset(asset);
}

std::vector<std::shared_ptr<engine::Sprite>> ResourcesLoaderBytes::ExtractSprites(
    const std::string& path, const std::shared_ptr<engine::Texture>& texture) {
    std::string key = CacheKey(path);
    auto& cache = TexturesFromBytes();
    // Looked up before the null check, so a cached sheet can be served without a texture.
    if (auto found = cache.find(key); found != cache.end()) return found->second.sprites;
    if (!texture) {
        engine::Log::Warning("No texture to cut the sprites of '{0}' from", path);
        return {};
    }
    auto sprites = CutSprites(key, texture);
    cache[key] = CachedSheet{texture, sprites};
    return sprites;
}

std::vector<std::shared_ptr<engine::Sprite>> ResourcesLoaderBytes::CutSprites(
    const std::string& path, const std::shared_ptr<engine::Texture>& texture) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const std::string& extension : ImageExtensions()) {
        auto infos = ReadMeta(path + extension + ".meta");
        if (!infos) continue;
        for (const SpriteInfo& info : *infos) {
            if (auto sprite = SpriteOf(info, texture, path)) sprites.push_back(std::move(sprite));
        }
        // The first description found decides, even if it yields no sprites; the whole-picture
        // fallback below is only for pictures without one.
        return sprites;
    }
    glm::vec4 whole{0.0f, 0.0f, static_cast<float>(texture->Width()),
                    static_cast<float>(texture->Height())};
    // Here the size is read from path + ".meta", with no picture extension in between.
    sprites.push_back(std::make_shared<engine::Sprite>(
        texture, whole, glm::vec2(0.5f), ReadSpriteSizeFromMeta(path + ".meta"),
        ResourcePath::FileNameWithoutExtension(path)));
    return sprites;
}

std::optional<std::vector<SpriteInfo>> ResourcesLoaderBytes::ReadMeta(const std::string& path) {
    auto bytes = ReadRawAsset(path);
    if (!bytes) return std::nullopt;
    // The view borrows from bytes, which stays alive until the parser returns.
    return YAMLParser::ParseSpritesRect(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

TextureWrapMode ResourcesLoaderBytes::ReadWrapModeFromMeta(const std::string& path) {
    auto bytes = ReadRawAsset(path);
    if (!bytes) return TextureWrapMode::Clamp;
    return YAMLParser::ParseWrapMode(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

float ResourcesLoaderBytes::ReadSpriteSizeFromMeta(const std::string& path) {
    auto bytes = ReadRawAsset(path);
    if (!bytes) return 100.0f;
    return YAMLParser::ParseSpriteSize(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace framework
