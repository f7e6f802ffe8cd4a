#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/resources/ResourcesLoaderBase.h"

namespace framework {

class AssetBundle;
class StreamingAssetsHelperBase;

// Assets from the asset bundles in the read-only data folder (Application::StreamingAssetsPath(),
// see AssetBundleManifest), loaded and unloaded page by page by the scene's
// StreamingAssetsHelperBase. A path P is looked up as the asset "Assets/Resources/" + P plus
// an extension in the loaded bundles, in the order they were loaded; a miss throws
// std::invalid_argument("Incorrect asset name:" + the lower-cased name).
class ResourcesLoaderStreamingAssets : public ResourcesLoaderBase {
public:
    static constexpr const char* kAssetsPrefix = "Assets/Resources/";

    // Lists the bundles present and hands itself to the scene's helper (which loads the start
    // page's bundles); without a helper no bundle is ever loaded by page changes.
    ResourcesLoaderStreamingAssets();

    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) override;
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& path) override;
    std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) override;
    std::shared_ptr<const std::string> LoadText(const std::string& path) override;
    // A loaded bundle is unloaded (its objects stay with whoever holds them); then every asset
    // nobody holds is released.
    void Unload(const LoadedAsset& asset) override;
    // Every sprite of the picture at the path (with or without extension) in the loaded bundles;
    // `texture` is not used.
    std::vector<std::shared_ptr<engine::Sprite>> ExtractSprites(
        const std::string& path, const std::shared_ptr<engine::Texture>& texture) override;
    // Hands the controller to the helper.
    void SetNavigationController(NavigationControllerBase* navigationController) override;

    // Loads, in order, every named bundle not loaded yet; one that cannot be read is logged and
    // skipped.
    void LoadBundles(const std::vector<std::string>& loadPaths);
    void UnloadBundle(const std::string& name, bool isUnloadAllLoadedObjects);
    // The first asset whose full path is `assetName` (any case) plus an extension, or exactly
    // it, in the first bundle that has one of kind T; throws when there is none.
    template <class T>
    std::shared_ptr<T> FindAssetByFullPath(const std::string& assetName);
    // The same search with sub-assets (all sprites of a sheet); empty when there is none.
    template <class T>
    std::vector<std::shared_ptr<T>> FindAssetsByFullPath(const std::string& assetName);

    const std::vector<std::shared_ptr<AssetBundle>>& GetLoadedAssetBundles() const {
        return _loadedAssetBundles;
    }
    const std::vector<std::string>& LoadedAssetBundlesFileNames() const {
        return _loadedAssetBundlesFileNames;
    }
    // Every bundle found in the data folder at creation, by name.
    const std::vector<std::string>& AllAssetBundlesFileNames() const {
        return _allAssetBundlesFileNames;
    }

private:
    std::vector<std::shared_ptr<AssetBundle>> _loadedAssetBundles;
    std::vector<std::string> _loadedAssetBundlesFileNames;  // parallel to _loadedAssetBundles
    std::vector<std::string> _allAssetBundlesFileNames;
    engine::Ref<StreamingAssetsHelperBase> _helper;
};

}  // namespace framework
