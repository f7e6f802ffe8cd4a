#pragma once

#include <vector>

#include "framework/navigation/LoadingRules.h"
#include "framework/resources/StreamingAssetsHelperBase.h"

namespace framework {

// Keeps loaded exactly the bundles the current page's rule names: at start those of the start
// page; at each page change it unloads the bundles only the old page needs and then loads those
// only the new page needs, so bundles both need stay loaded throughout. Rules are matched to
// pages by scene name.
class StreamingAssetsHelper : public StreamingAssetsHelperBase {
public:
    std::vector<LoadingRules> Rules;

    // Loads the start page's bundles.
    void Init(ResourcesLoaderStreamingAssets* loader) override;
    // Follows a NavigationController's scene changes (replacing its earlier handlers).
    void InitNavigationControllerActions(NavigationControllerBase* navigationController) override;
    void OnSceneLoad(const PageBaseLink& current, const PageBaseLink& next);
    void OnSceneUnload(const PageBaseLink& current, const PageBaseLink& next);

private:
    // The bundles of the page's rule; empty (logged) when it has none.
    std::vector<std::string> BundlesOf(const PageBaseLink& page) const;

    // The application's loader, which lives as long as the application's run.
    ResourcesLoaderStreamingAssets* _loader = nullptr;
};

}  // namespace framework
