/*
 * Finds assets in the bundles that LoadBundles has read from the streaming assets folder. A path
 * is given the built-in store's prefix, lower-cased and compared with the asset names of the
 * loaded bundles, in the order they were loaded. _loadedAssetBundles and
 * _loadedAssetBundlesFileNames run in parallel: the same index means the same bundle, so a method
 * that changes one must change the other. A single asset that is not found raises an exception,
 * while a search for sprites returns an empty list.
 */
#include "framework/resources/ResourcesLoaderStreamingAssets.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Find.h"
#include "framework/resources/AssetBundle.h"
#include "framework/resources/AssetBundleManifest.h"
#include "framework/resources/ResourcePath.h"
#include "framework/resources/StreamingAssetsHelperBase.h"

namespace framework {
namespace {
// "graphics/star" finds "graphics/star.png" (or "graphics/star" itself) but not
// "graphics/star_big.png".
bool NamesAsset(const std::string& assetName, const std::string& lowered) {
    // Only the sought path is lowered; the bundle's names are compared as they stand, so they must
    // be lower-case to match. A name shorter than the path fails here, which keeps the index below
    // in range.
    if (assetName.compare(0, lowered.size(), lowered) != 0) return false;
    return assetName.size() == lowered.size() || assetName[lowered.size()] == '.';
}

// Paths are relative to the built-in store unless they already are full asset paths.
std::string FullAssetPath(const std::string& path) {
    std::string normalized = ResourcePath::Normalized(path);
    if (ResourcePath::StartsWithIgnoringCase(normalized,
                                             ResourcesLoaderStreamingAssets::kAssetsPrefix)) {
        return normalized;
    }
    return ResourcesLoaderStreamingAssets::kAssetsPrefix + normalized;
}

std::vector<std::string> ListBundles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads report failure instead of throwing. An error ends the loop, and the
    // names found so far are kept.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // Bundles are recognised by their manifest: "ui.manifest" adds "ui", whether or not the
        // bundle file is there.
        if (it->path().extension() != ".manifest") continue;
        std::string name = it->path().stem().string();
        // The build's index of all bundles, not a bundle itself.
        if (name != "StreamingAssets") names.push_back(name);
    }
    if (error) {
        engine::Log::Warning("Asset bundles: cannot list '{0}': {1}", folder.string(),
                             error.message());
    }
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

ResourcesLoaderStreamingAssets::ResourcesLoaderStreamingAssets()
    : _allAssetBundlesFileNames(ListBundles(engine::Application::StreamingAssetsPath())) {
    _helper = engine::FindObjectOfType<StreamingAssetsHelperBase>();
    // The name list is already filled when the helper receives this loader. Without a helper,
    // SetNavigationController does nothing.
    if (StreamingAssetsHelperBase* helper = _helper.Get()) {
        helper->Init(this);
    } else {
        engine::Log::Warning("Can't find StreamingAssetsHelper.");
    }
}

std::shared_ptr<engine::Sprite> ResourcesLoaderStreamingAssets::LoadSprite(
    const std::string& path) {
    // The prefix is added without a check, so path must be relative to the built-in store;
    // ExtractSprites also takes a full asset path.
    return FindAssetByFullPath<engine::Sprite>(kAssetsPrefix + path);
}

std::shared_ptr<engine::Texture> ResourcesLoaderStreamingAssets::LoadTexture(
    const std::string& path) {
    return FindAssetByFullPath<engine::Texture>(kAssetsPrefix + path);
}

std::shared_ptr<engine::AudioClip> ResourcesLoaderStreamingAssets::LoadAudioClip(
    const std::string& path) {
    return FindAssetByFullPath<engine::AudioClip>(kAssetsPrefix + path);
}

std::shared_ptr<const std::string> ResourcesLoaderStreamingAssets::LoadText(
    const std::string& path) {
    return FindAssetByFullPath<const std::string>(kAssetsPrefix + path);
}

void ResourcesLoaderStreamingAssets::Unload(const LoadedAsset& asset) {
    if (const auto* bundle = std::get_if<std::shared_ptr<AssetBundle>>(&asset)) {
        auto found = std::find(_loadedAssetBundles.begin(), _loadedAssetBundles.end(), *bundle);
        if (*bundle && found != _loadedAssetBundles.end()) {
            // The index is taken before erase invalidates found; it is needed to remove the
            // matching file name.
            auto index = found - _loadedAssetBundles.begin();
            _loadedAssetBundles.erase(found);
            (*bundle)->Unload(false);
            _loadedAssetBundlesFileNames.erase(_loadedAssetBundlesFileNames.begin() + index);
        }
    }
    // Runs for every kind of asset. Textures, sprites and clips are not unloaded one by one but
    // left to this sweep.
    ReleaseUnusedAssets();
}

std::vector<std::shared_ptr<engine::Sprite>> ResourcesLoaderStreamingAssets::ExtractSprites(
    const std::string& path, const std::shared_ptr<engine::Texture>&) {
    // The bundle supplies the sprites, so the texture is ignored. The extension can be dropped
    // because NamesAsset accepts whatever follows the dot.
    return FindAssetsByFullPath<engine::Sprite>(
        FullAssetPath(ResourcePath::WithoutExtension(path)));
}

void ResourcesLoaderStreamingAssets::SetNavigationController(
    NavigationControllerBase* navigationController) {
    if (StreamingAssetsHelperBase* helper = _helper.Get()) {
        helper->InitNavigationControllerActions(navigationController);
    }
}

void ResourcesLoaderStreamingAssets::LoadBundles(const std::vector<std::string>& loadPaths) {
    std::filesystem::path folder = engine::Application::StreamingAssetsPath();
    for (const std::string& name : loadPaths) {
        // Also catches a name listed twice in loadPaths, since the list grows as the loop goes on.
        if (std::find(_loadedAssetBundlesFileNames.begin(), _loadedAssetBundlesFileNames.end(),
                      name) != _loadedAssetBundlesFileNames.end()) {
            continue;
        }
        if (!AssetBundleManifest::IsSafeBundleName(name)) {
            engine::Log::Error("Asset bundle name '{0}' is not a plain file name; not loaded",
                               name);
            continue;
        }
        // Both lists grow together, and only on success, so a bundle that failed to load is tried
        // again by the next call that names it.
        if (auto bundle = AssetBundle::LoadFromFile(folder / name)) {
            _loadedAssetBundlesFileNames.push_back(name);
            _loadedAssetBundles.push_back(std::move(bundle));
        }
    }
}

void ResourcesLoaderStreamingAssets::UnloadBundle(const std::string& name,
                                                  bool isUnloadAllLoadedObjects) {
    // Searches by the bundle's own name, not by the file name it was loaded under; the index then
    // leads to the file name.
    auto found = std::find_if(_loadedAssetBundles.begin(), _loadedAssetBundles.end(),
                              [&](const auto& bundle) { return bundle->Name() == name; });
    if (found == _loadedAssetBundles.end()) return;
    engine::Log::Info("Unloading Bundle {0}", (*found)->Name());
    (*found)->Unload(isUnloadAllLoadedObjects);
    auto index = found - _loadedAssetBundles.begin();
    _loadedAssetBundles.erase(found);
    // Forgetting the file name lets LoadBundles load the bundle again.
    _loadedAssetBundlesFileNames.erase(_loadedAssetBundlesFileNames.begin() + index);
}

template <class T>
std::shared_ptr<T> ResourcesLoaderStreamingAssets::FindAssetByFullPath(
    const std::string& assetName) {
    std::string lowered = ResourcePath::Lower(ResourcePath::Normalized(assetName));
    for (const auto& bundle : _loadedAssetBundles) {
        for (const std::string& name : bundle->GetAllAssetNames()) {
            if (!NamesAsset(name, lowered)) continue;
            // A match that yields no T is passed over: for "art/star" both "art/star.json" and
            // "art/star.png" match, and the second is tried if the first gives nothing.
            if (auto asset = bundle->LoadAsset<T>(name)) return asset;
        }
    }
    throw std::invalid_argument("Incorrect asset name:" + lowered);
}

template <class T>
std::vector<std::shared_ptr<T>> ResourcesLoaderStreamingAssets::FindAssetsByFullPath(
    const std::string& assetName) {
    std::string lowered = ResourcePath::Lower(ResourcePath::Normalized(assetName));
    for (const auto& bundle : _loadedAssetBundles) {
        for (const std::string& name : bundle->GetAllAssetNames()) {
            if (!NamesAsset(name, lowered)) continue;
            // The first match that has sub-assets of type T decides; results from several bundles
            // are not merged.
            auto assets = bundle->LoadAssetWithSubAssets<T>(name);
            if (!assets.empty()) return assets;
        }
    }
    return {};
}

// The templates are defined in this source file, so other source files can link only against the
// types instantiated here.
template std::shared_ptr<engine::Texture> ResourcesLoaderStreamingAssets::FindAssetByFullPath(
    const std::string&);
template std::shared_ptr<engine::Sprite> ResourcesLoaderStreamingAssets::FindAssetByFullPath(
    const std::string&);
template std::shared_ptr<engine::AudioClip> ResourcesLoaderStreamingAssets::FindAssetByFullPath(
    const std::string&);
template std::shared_ptr<const std::string> ResourcesLoaderStreamingAssets::FindAssetByFullPath(
    const std::string&);
template std::vector<std::shared_ptr<engine::Texture>>
ResourcesLoaderStreamingAssets::FindAssetsByFullPath(const std::string&);
template std::vector<std::shared_ptr<engine::Sprite>>
ResourcesLoaderStreamingAssets::FindAssetsByFullPath(const std::string&);

}  // namespace framework
