#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace library {

// A component base that keeps the components it reads every frame: each is looked up on
// first use, and again only when the cached one has been destroyed.
class OptimizedBehaviour : public engine::MonoBehaviour {
public:
    engine::Transform* CachedTransform() { return Cached(cachedTransform_); }
    engine::SpriteRenderer* CachedRenderer() { return Cached(cachedRenderer_); }
    // The renderers on the object and its active children, looked up once only.
    const std::vector<engine::Ref<engine::SpriteRenderer>>& CachedRenderers();
    engine::BoxCollider* CachedCollider() { return Cached(cachedCollider_); }
    engine::Collider2D* CachedCollider2D() { return Cached(cachedCollider2D_); }

private:
    template <class T>
    T* Cached(engine::Ref<T>& slot) {
        if (!slot) slot = GetComponent<T>();
        return slot.Get();
    }

    engine::Ref<engine::Transform> cachedTransform_;
    engine::Ref<engine::SpriteRenderer> cachedRenderer_;
    std::vector<engine::Ref<engine::SpriteRenderer>> cachedRenderers_;
    bool renderersCached_ = false;
    engine::Ref<engine::BoxCollider> cachedCollider_;
    engine::Ref<engine::Collider2D> cachedCollider2D_;
};

}  // namespace library
