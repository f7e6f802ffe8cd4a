/*
 * Collects the sprite renderers on the first request and returns that same list afterwards, so
 * renderers added later are not in it.
 */
#include "library/scene/OptimizedBehaviour.h"

namespace library {

const std::vector<engine::Ref<engine::SpriteRenderer>>& OptimizedBehaviour::CachedRenderers() {
    if (!renderersCached_) {
        renderersCached_ = true;
        for (auto* renderer : GetComponentsInChildren<engine::SpriteRenderer>()) {
            cachedRenderers_.emplace_back(renderer);
        }
    }
    return cachedRenderers_;
}

}  // namespace library
