#pragma once

#include "engine/scene/Component.h"

namespace framework {

class NavigationControllerBase;
class ResourcesLoaderStreamingAssets;

// The scene component that loads and unloads asset bundles page by page for the
// streaming-assets loader, which finds it when it is created.
class StreamingAssetsHelperBase : public engine::MonoBehaviour {
public:
    // The loader it serves; called while the loader is being created.
    virtual void Init(ResourcesLoaderStreamingAssets* loader) = 0;
    // The navigation controller whose page changes it follows.
    virtual void InitNavigationControllerActions(
        NavigationControllerBase* navigationController) = 0;
};

}  // namespace framework
