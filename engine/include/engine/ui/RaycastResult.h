#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

// One graphic found under a screen point.
struct RaycastResult {
    Ref<Graphic> graphic;
    Ref<GameObject> gameObject;  // the graphic's object, where event delivery starts
    glm::vec2 screenPosition{0.0f};

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
