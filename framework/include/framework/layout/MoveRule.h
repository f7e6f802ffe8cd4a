#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace framework {

// Where ScreenRatioManager puts one object: at its scene position up to the default ratio, at
// MaxLocalPosition from the maximum ratio, in between in proportion.
struct MoveRule {
    glm::vec3 DefaultLocalPosition{0.0f};
    glm::vec3 MaxLocalPosition{0.0f};
    engine::Ref<engine::Transform> ObjectToMove;
};

}  // namespace framework
