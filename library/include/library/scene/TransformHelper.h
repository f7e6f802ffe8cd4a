#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace library {

// Re-parenting that skips a missing object or parent.
class TransformHelper {
public:
    // Keeps the world placement, as a plain re-parenting does.
    static void SetParent(engine::Transform* transform, engine::Transform* parent);
    static void SetParent(const engine::Component* component, engine::Transform* parent);
};

}  // namespace library
