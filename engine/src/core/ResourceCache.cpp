/*
 * Loads pictures, sprites, text and raw bytes from files below a root folder and keeps each
 * success in a map keyed by path, so repeated requests share the same objects. A loader looks in
 * its map first, then tries its list of extensions in order. Sprites are cut from the texture that
 * LoadTexture returns. Failures are noted in missing_ by kind and path, which limits the warnings.
 */
#include "core/ResourceCache.h"

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Order is priority: with both hero.svg and hero.png present, "hero" loads the SVG. There is no
// empty entry, so picture paths must come without their extension.
const std::vector<std::string> kPictureExtensions{".svg", ".png", ".jpg", ".jpeg"};
// The empty entry accepts a path that already names its extension, such as "notes.txt", after the
// other candidates have failed.
const std::vector<std::string> kTextExtensions{".txt", ".json", ".bytes", ""};
const std::vector<std::string> kBytesExtensions{".bytes", ""};

std::string JoinExtensions(const std::vector<std::string>& extensions) {
    std::string joined;
    for (const auto& extension : extensions) {
        if (!joined.empty()) joined += ", ";
        joined += extension.empty() ? "no extension" : extension;
    }
    return joined;
}

template <class Map>
void EraseUnused(Map& map) {
    // A count of 1 means the map holds the last reference, so no caller is using the resource.
    std::erase_if(map, [](const auto& entry) { return entry.second.use_count() == 1; });
}
}  // namespace

ResourceCache::ResourceCache(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::vector<uint8_t>> ResourceCache::ReadFirst(
    const std::string& path, const std::vector<std::string>& extensions,
    std::string* foundExtension) const {
    for (const auto& extension : extensions) {
        if (auto bytes = FileReader::ReadAll(root_ / (path + extension))) {
            // Tells the caller which candidate matched; a null pointer means it does not need to
            // know.
            if (foundExtension) *foundExtension = extension;
            return bytes;
        }
    }
    return std::nullopt;
}

void ResourceCache::WarnMissing(const std::string& kind, const std::string& path,
                                const std::vector<std::string>& extensions) {
    // The insert fails for a pair already noted, so a request repeated every frame warns once. The
    // kind is part of the key: the same path missing as text and as bytes gives two warnings.
    if (!missing_.insert({kind, path}).second) return;
    Log::Warning("Resource not found: {0} '{1}' (looked for {2} in {3})", kind, path,
                 JoinExtensions(extensions), root_.string());
}

std::shared_ptr<Texture> ResourceCache::LoadTexture(const std::string& path) {
    if (auto found = textures_.find(path); found != textures_.end()) return found->second;
    auto bytes = ReadFirst(path, kPictureExtensions);
    if (!bytes) {
        WarnMissing("picture", path, kPictureExtensions);
        return nullptr;
    }
    // A file that is no picture has been reported by the decoder; report it only once.
    if (missing_.count({"picture", path})) return nullptr;
    std::shared_ptr<Texture> texture = Texture::FromBytes(std::move(*bytes), path);
    if (!texture) {
        // Stops further decoding attempts for this path until Unload removes the note.
        missing_.insert({"picture", path});
        return nullptr;
    }
    textures_[path] = texture;
    return texture;
}

std::vector<std::shared_ptr<Sprite>> ResourceCache::Sprites(const std::string& path) {
    if (auto found = sprites_.find(path); found != sprites_.end()) return found->second;
    std::shared_ptr<Texture> texture = LoadTexture(path);
    if (!texture) return {};
    std::string name = std::filesystem::path(path).filename().string();
    std::vector<SpriteSheet::Frame> frames;
    // The description sits beside the picture under the path without extension: "hero" reads
    // "hero.meta".
    if (auto description = FileReader::ReadAll(root_ / (path + ".meta"))) {
        std::string text(description->begin(), description->end());
        frames = SpriteSheet::Parse(text, texture->Width(), texture->Height(), name);
    } else {
        // Without a description the whole picture becomes a single frame, named after the last
        // part of the path.
        frames.push_back({name, 0, 0, texture->Width(), texture->Height(), {0.5f, 0.5f}});
    }
    auto sprites = Sprite::FromFrames(texture, frames);
    sprites_[path] = sprites;
    return sprites;
}

std::shared_ptr<const std::string> ResourceCache::Text(const std::string& path) {
    if (auto found = texts_.find(path); found != texts_.end()) return found->second;
    auto bytes = ReadFirst(path, kTextExtensions);
    if (!bytes) {
        WarnMissing("text", path, kTextExtensions);
        return nullptr;
    }
    auto text = std::make_shared<const std::string>(bytes->begin(), bytes->end());
    texts_[path] = text;
    return text;
}

std::shared_ptr<const std::vector<uint8_t>> ResourceCache::Bytes(const std::string& path) {
    if (auto found = bytes_.find(path); found != bytes_.end()) return found->second;
    auto bytes = ReadFirst(path, kBytesExtensions);
    if (!bytes) {
        WarnMissing("bytes", path, kBytesExtensions);
        return nullptr;
    }
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
    bytes_[path] = shared;
    return shared;
}

// Checks for files without decoding them, so true does not promise that a particular loader will
// succeed.
bool ResourceCache::Exists(const std::string& path) const {
    for (const auto* extensions : {&kPictureExtensions, &kTextExtensions, &kBytesExtensions}) {
        for (const auto& extension : *extensions) {
            if (FileReader::Exists(root_ / (path + extension))) return true;
        }
    }
    return false;
}

// Drops the cache's own references; objects that callers still hold stay valid, and the next
// request reads the file again. Clearing the notes for the path, whatever their kind, lets it be
// tried and reported afresh.
void ResourceCache::Unload(const std::string& path) {
    textures_.erase(path);
    sprites_.erase(path);
    texts_.erase(path);
    bytes_.erase(path);
    std::erase_if(missing_, [&](const auto& key) { return key.second == path; });
}

void ResourceCache::UnloadUnused() {
    // Sprite sets go before textures, so that texture references released with them no longer
    // count when the textures are checked.
    std::erase_if(sprites_, [](const auto& entry) {
        for (const auto& sprite : entry.second) {
            // One sprite in use keeps its whole set, because the map stores and returns the set as
            // a unit.
            if (sprite.use_count() > 1) return false;
        }
        return true;
    });
    EraseUnused(textures_);
    EraseUnused(texts_);
    EraseUnused(bytes_);
}

}  // namespace engine
