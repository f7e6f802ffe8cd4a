#pragma once

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"

namespace engine {

// One graphic found under a screen point.
struct RaycastResult {
    Ref<Graphic> graphic;
    Ref<GameObject> gameObject;  // the graphic's object, where event delivery starts
    glm::vec2 screenPosition{0.0f};

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
