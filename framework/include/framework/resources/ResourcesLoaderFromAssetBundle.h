#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/resources/ResourcesLoaderDefault.h"

namespace framework {

class AssetBundle;

// A loader for hosts that hand it their own bundles: it keeps the list, but loads everything
// from the built-in store, and its bundle look-ups always fail. The game never creates one.
class ResourcesLoaderFromAssetBundle : public ResourcesLoaderDefault {
public:
    // Gives nothing back: the host owns what it handed over.
    void Unload(const LoadedAsset&) override {}

    void SetAssetBundles(std::vector<std::shared_ptr<AssetBundle>> assetBundles);
    void SetAppName(std::string appName) { _appName = std::move(appName); }
    const std::string& AppName() const { return _appName; }
    // Unloads every bundle of the list with the objects loaded from it, and empties the list.
    void UnloadAllAssetBundles();
    bool IsAssetBundleLoaded(const std::string& name) const;
    // Both throw std::invalid_argument("Incorrect asset name:" + the lower-cased name).
    template <class T>
    std::shared_ptr<T> FindAssetByFullPath(const std::string& assetName);
    template <class T>
    std::vector<std::shared_ptr<T>> FindAssetsByFullPath(const std::string& assetName);

private:
    [[noreturn]] static void Refuse(const std::string& assetName);

    std::vector<std::shared_ptr<AssetBundle>> _assetBundles;
    std::string _appName;
};

template <class T>
std::shared_ptr<T> ResourcesLoaderFromAssetBundle::FindAssetByFullPath(
    const std::string& assetName) {
    Refuse(assetName);
}

template <class T>
std::vector<std::shared_ptr<T>> ResourcesLoaderFromAssetBundle::FindAssetsByFullPath(
    const std::string& assetName) {
    Refuse(assetName);
}

}  // namespace framework
