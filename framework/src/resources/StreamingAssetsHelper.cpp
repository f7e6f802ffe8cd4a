/*
 * Keeps the loaded asset bundles in step with the page on show. Init loads the bundles of the
 * start page, and the callbacks set on the navigation controller handle each later change of page.
 * Leaving a page unloads the bundles that the next page does not list, and entering one loads
 * those that the previous page did not list. Bundles named by both pages are left alone by both
 * steps.
 */
#include "framework/resources/StreamingAssetsHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/application/ApplicationBase.h"
#include "framework/navigation/NavigationController.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "framework/resources/ResourcesLoaderStreamingAssets.h"

namespace framework {
namespace {
// The names of `from` that `other` lacks, in the order of `from`, each once.
std::vector<std::string> Without(const std::vector<std::string>& from,
                                 const std::vector<std::string>& other) {
    std::vector<std::string> result;
    for (const std::string& name : from) {
        // For example, from {a, b, a, c} and other {b} the result is {a, c}: b is shared and the
        // second a has been seen.
        bool shared = std::find(other.begin(), other.end(), name) != other.end();
        bool seen = std::find(result.begin(), result.end(), name) != result.end();
        if (!shared && !seen) result.push_back(name);
    }
    return result;
}
}  // namespace

std::vector<std::string> StreamingAssetsHelper::BundlesOf(const PageBaseLink& page) const {
    for (const LoadingRules& rule : Rules) {
        // The first rule for a scene wins; a later rule with the same scene name is not reached.
        if (rule.Page.SceneName == page.SceneName) return rule.Bundles;
    }
    engine::Log::Warning("StreamingAssetsHelper: no loading rule for the page '{0}'",
                         page.SceneName);
    return {};
}

void StreamingAssetsHelper::Init(ResourcesLoaderStreamingAssets* loader) {
    _loader = loader;
    auto* application = dynamic_cast<ApplicationBase*>(EntryPointBase::Current());
    // The loader is stored before this check, so the scene callbacks can use it even when there is
    // no start page to load for.
    if (!_loader || !application) return;
    _loader->LoadBundles(BundlesOf(application->StartPage));
}

void StreamingAssetsHelper::InitNavigationControllerActions(
    NavigationControllerBase* navigationController) {
    auto* controller = dynamic_cast<NavigationController*>(navigationController);
    if (!controller) return;
    // The controller may outlive this component; a gone helper simply does nothing.
    engine::Ref<StreamingAssetsHelper> self(this);
    controller->OnLoadScene = [self](const PageBaseLink& current, const PageBaseLink& next) {
        if (StreamingAssetsHelper* helper = self.Get()) helper->OnSceneLoad(current, next);
    };
    controller->OnUnloadScene = [self](const PageBaseLink& current, const PageBaseLink& next) {
        if (StreamingAssetsHelper* helper = self.Get()) helper->OnSceneUnload(current, next);
    };
}

void StreamingAssetsHelper::OnSceneUnload(const PageBaseLink& current, const PageBaseLink& next) {
    if (!_loader) return;
    // A next page without a rule counts as needing nothing, so every bundle of the current page is
    // unloaded.
    for (const std::string& name : Without(BundlesOf(current), BundlesOf(next))) {
        _loader->UnloadBundle(name, true);
    }
    ResourcesLoaderBase::ReleaseUnusedAssets();
}

void StreamingAssetsHelper::OnSceneLoad(const PageBaseLink& current, const PageBaseLink& next) {
    if (!_loader || next.SceneName.empty()) return;
    _loader->LoadBundles(Without(BundlesOf(next), BundlesOf(current)));
}

}  // namespace framework
