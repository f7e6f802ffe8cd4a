/*
 * Serves textures, sprites, sounds and texts out of one archive held in memory. A bundle is made
 * from a file or from memory, and both ways end in Build, which checks the archive against its
 * manifest before a bundle exists. LoadAsset then finds the entry by its lowercased name, decodes
 * its bytes on first request and keeps the result, so later requests share the same object. Unload
 * drops the archive and the entries, after which lookups find nothing.
 */
#include "framework/resources/AssetBundle.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "framework/resources/ResourcePath.h"

namespace framework {
namespace {
constexpr std::string_view kResourcesPrefix = "Assets/Resources/";

bool HasExtension(const std::string& name, std::initializer_list<std::string_view> extensions) {
    // Lowercased, so "ICON.PNG" counts as a picture too; the lists must hold lowercase extensions
    // with their dot.
    std::string extension = ResourcePath::Lower(ResourcePath::Extension(name));
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}
bool IsPicture(const std::string& name) {
    return HasExtension(name, {".svg", ".png", ".jpg", ".jpeg"});
}
bool IsSound(const std::string& name) { return HasExtension(name, {".ogg", ".wav"}); }
bool IsText(const std::string& name) { return HasExtension(name, {".txt", ".json", ".bytes"}); }

// Loaded objects are named as the built-in store names them: the store path without extension.
std::string ObjectName(const std::string& assetName) {
    // "Assets/Resources/ui/ok.png" becomes "ui/ok"; a name outside that folder keeps its whole
    // path.
    std::string name = ResourcePath::WithoutExtension(assetName);
    if (ResourcePath::StartsWithIgnoringCase(name, kResourcesPrefix)) {
        name.erase(0, kResourcesPrefix.size());
    }
    return name;
}

// Logs the problem and returns null, so a failing loader can return the call's result directly.
std::shared_ptr<AssetBundle> Refuse(const std::string& name, const std::string& problem) {
    engine::Log::Error("Asset bundle '{0}' is unreadable: {1}", name, problem);
    return nullptr;
}
}  // namespace

AssetBundle::AssetBundle(std::string name, const AssetBundleManifest& manifest,
                         std::vector<uint8_t> archive)
    : name_(std::move(name)), archive_(std::move(archive)) {
    for (const auto& entry : manifest.Entries()) {
        // Keys are lowercase to make lookups ignore case. The manifest parser refuses names that
        // differ only in case, so no entry overwrites another here.
        std::string key = ResourcePath::Lower(entry.name);
        entries_[key] = Entry{entry.name, entry.offset, entry.size};
        order_.push_back(std::move(key));
    }
}

std::shared_ptr<AssetBundle> AssetBundle::Build(const std::string& name,
                                                const AssetBundleManifest& manifest,
                                                std::vector<uint8_t> archive) {
    std::string problem;
    // Catches a manifest paired with another bundle's archive or a renamed file, before the
    // checksum is computed.
    if (manifest.Bundle() != name) {
        return Refuse(name, "its manifest describes the bundle '" + manifest.Bundle() + "'");
    }
    // Entry ranges were checked against the size the manifest states. This check proves the
    // archive really has that size, which BytesOf relies on.
    if (!manifest.Matches(archive, problem)) return Refuse(name, problem);
    return std::shared_ptr<AssetBundle>(new AssetBundle(name, manifest, std::move(archive)));
}

std::shared_ptr<AssetBundle> AssetBundle::FromMemory(const std::string& name,
                                                     std::string_view manifestText,
                                                     std::vector<uint8_t> archive) {
    std::string problem;
    auto manifest = AssetBundleManifest::Parse(manifestText, problem);
    if (!manifest) return Refuse(name, problem);
    return Build(name, *manifest, std::move(archive));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& archive) {
    // The file name with its extension is the bundle's name, and has to equal the one in the
    // manifest.
    std::string name = archive.filename().string();
    std::string problem;
    std::filesystem::path manifestFile = archive;
    // Appended to the full name, not swapped for the extension: "icons.bundle" is described by
    // "icons.bundle.manifest".
    manifestFile += ".manifest";
    auto manifestBytes =
        engine::FileReader::ReadAll(manifestFile, AssetBundleManifest::kMaxManifestBytes, &problem);
    if (!manifestBytes) return Refuse(name, problem);
    auto manifest = AssetBundleManifest::Parse(
        std::string_view(reinterpret_cast<const char*>(manifestBytes->data()),
                         manifestBytes->size()),
        problem);
    if (!manifest) return Refuse(name, problem);
    // The manifest says how long the archive is, so a longer file is refused before reading.
    auto archiveBytes = engine::FileReader::ReadAll(archive, manifest->ArchiveSize(), &problem);
    if (!archiveBytes) return Refuse(name, problem);
    return Build(name, *manifest, std::move(*archiveBytes));
}

// Names come back in lowercase and in the manifest's order.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return unloaded_ ? std::vector<std::string>{} : order_;
}

// Objects already handed out stay alive while callers hold them, whatever the flag. With true the
// bundle gives up its own references as well; with false it keeps them until it is destroyed,
// though LoadAsset no longer reaches them.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    unloaded_ = true;
    // Swapping with an empty vector releases the memory, whereas clear() would keep the capacity.
    std::vector<uint8_t>().swap(archive_);
    entries_.clear();
    order_.clear();
    if (!unloadAllLoadedObjects) return;
    textures_.clear();
    sprites_.clear();
    clips_.clear();
    texts_.clear();
}

// The pointer refers into entries_, so it must not be kept across Unload.
const AssetBundle::Entry* AssetBundle::Find(const std::string& assetName) const {
    auto found = entries_.find(ResourcePath::Lower(assetName));
    return found == entries_.end() ? nullptr : &found->second;
}

// A view into archive_, not a copy; it is valid until Unload.
std::string_view AssetBundle::BytesOf(const Entry& entry) const {
    // The manifest's check guarantees every entry lies inside the archive.
    return std::string_view(reinterpret_cast<const char*>(archive_.data()) + entry.offset,
                            static_cast<size_t>(entry.size));
}

std::shared_ptr<engine::Texture> AssetBundle::TextureOf(const Entry& entry) {
    if (!IsPicture(entry.name)) return nullptr;
    // The lookup adds an empty slot on first use, which is then filled. If decoding yields null
    // the slot stays empty and the next request tries again.
    auto& texture = textures_[ResourcePath::Lower(entry.name)];
    if (!texture) {
        std::string_view bytes = BytesOf(entry);
        texture = engine::Texture::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                             ObjectName(entry.name));
    }
    return texture;
}

std::vector<std::shared_ptr<engine::Sprite>> AssetBundle::SpritesOf(const Entry& entry) {
    std::string key = ResourcePath::Lower(entry.name);
    // Searched without adding a slot, so a picture that gives no texture leaves no empty list
    // behind to be taken for a result.
    if (auto found = sprites_.find(key); found != sprites_.end()) return found->second;
    std::shared_ptr<engine::Texture> texture = TextureOf(entry);
    if (!texture) return {};
    std::string spriteName = ResourcePath::FileNameWithoutExtension(entry.name);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    // A description lies beside the picture under the same name: "ui/coins.png" is cut up by
    // "ui/coins.meta". Without one, the whole picture becomes a single sprite.
    if (const Entry* description = Find(ResourcePath::WithoutExtension(entry.name) + ".meta")) {
        sprites = engine::Sprite::FromFrames(
            texture, engine::SpriteSheet::Parse(BytesOf(*description), texture->Width(),
                                                texture->Height(), spriteName));
    } else {
        sprites.push_back(engine::Sprite::WholeTexture(texture, spriteName));
    }
    sprites_[key] = sprites;
    return sprites;
}

std::shared_ptr<engine::AudioClip> AssetBundle::ClipOf(const Entry& entry) {
    // The extension decides what an entry can be loaded as, so asking for a picture as a sound
    // gives null.
    if (!IsSound(entry.name)) return nullptr;
    auto& clip = clips_[ResourcePath::Lower(entry.name)];
    if (!clip) {
        std::string_view bytes = BytesOf(entry);
        clip = engine::AudioClip::FromBytes(ObjectName(entry.name), bytes.data(), bytes.size());
    }
    return clip;
}

std::shared_ptr<const std::string> AssetBundle::TextOf(const Entry& entry) {
    if (!IsText(entry.name)) return nullptr;
    auto& text = texts_[ResourcePath::Lower(entry.name)];
    // The string is a copy of the bytes, so it outlives the archive.
    if (!text) text = std::make_shared<const std::string>(BytesOf(entry));
    return text;
}

// The type is chosen at compile time, and one that is not handled stops the build at the
// static_assert. An unknown name or an extension that does not fit the type gives null.
template <class T>
std::shared_ptr<T> AssetBundle::LoadAsset(const std::string& assetName) {
    const Entry* entry = Find(assetName);
    if (!entry) return nullptr;
    if constexpr (std::is_same_v<T, engine::Texture>) {
        return TextureOf(*entry);
    } else if constexpr (std::is_same_v<T, engine::Sprite>) {
        auto sprites = SpritesOf(*entry);
        // A sheet stands for its first sprite here; LoadAssetWithSubAssets returns them all.
        return sprites.empty() ? nullptr : sprites.front();
    } else if constexpr (std::is_same_v<T, engine::AudioClip>) {
        return ClipOf(*entry);
    } else {
        static_assert(std::is_same_v<T, const std::string>, "no such kind of asset");
        return TextOf(*entry);
    }
}

// Sprites are the one kind with several objects per entry. Other kinds give a list of one, or an
// empty list when the asset can't be loaded.
template <class T>
std::vector<std::shared_ptr<T>> AssetBundle::LoadAssetWithSubAssets(const std::string& assetName) {
    if constexpr (std::is_same_v<T, engine::Sprite>) {
        const Entry* entry = Find(assetName);
        return entry ? SpritesOf(*entry) : std::vector<std::shared_ptr<T>>{};
    } else {
        auto asset = LoadAsset<T>(assetName);
        return asset ? std::vector<std::shared_ptr<T>>{asset} : std::vector<std::shared_ptr<T>>{};
    }
}

// The template bodies are in this source file, so other sources can link only against the kinds
// instantiated here. A new kind needs a branch in LoadAsset and its own pair of lines below.
template std::shared_ptr<engine::Texture> AssetBundle::LoadAsset(const std::string&);
template std::shared_ptr<engine::Sprite> AssetBundle::LoadAsset(const std::string&);
template std::shared_ptr<engine::AudioClip> AssetBundle::LoadAsset(const std::string&);
template std::shared_ptr<const std::string> AssetBundle::LoadAsset(const std::string&);
template std::vector<std::shared_ptr<engine::Texture>> AssetBundle::LoadAssetWithSubAssets(
    const std::string&);
template std::vector<std::shared_ptr<engine::Sprite>> AssetBundle::LoadAssetWithSubAssets(
    const std::string&);
template std::vector<std::shared_ptr<engine::AudioClip>> AssetBundle::LoadAssetWithSubAssets(
    const std::string&);
template std::vector<std::shared_ptr<const std::string>> AssetBundle::LoadAssetWithSubAssets(
    const std::string&);

}  // namespace framework
