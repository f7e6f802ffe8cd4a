/*
 * Holds the bundles handed to it and offers shared steps over them: unload the whole list, look up
 * a bundle by name, and refuse an unknown asset. The list may contain null entries, which are
 * skipped.
 */
#include "framework/resources/ResourcesLoaderFromAssetBundle.h"

#include <algorithm>
#include <stdexcept>

#include "framework/resources/AssetBundle.h"
#include "framework/resources/ResourcePath.h"

namespace framework {

void ResourcesLoaderFromAssetBundle::SetAssetBundles(
    std::vector<std::shared_ptr<AssetBundle>> assetBundles) {
    // Replaces the old list without calling Unload on its bundles.
    _assetBundles = std::move(assetBundles);
}

void ResourcesLoaderFromAssetBundle::UnloadAllAssetBundles() {
    for (const auto& bundle : _assetBundles) {
        if (bundle) bundle->Unload(true);
    }
    _assetBundles.clear();
}

bool ResourcesLoaderFromAssetBundle::IsAssetBundleLoaded(const std::string& name) const {
    return std::any_of(_assetBundles.begin(), _assetBundles.end(),
                       [&](const auto& bundle) { return bundle && bundle->Name() == name; });
}

void ResourcesLoaderFromAssetBundle::Refuse(const std::string& assetName) {
    // Never returns: it throws, with the name lower-cased in the message.
    throw std::invalid_argument("Incorrect asset name:" + ResourcePath::Lower(assetName));
}

}  // namespace framework
