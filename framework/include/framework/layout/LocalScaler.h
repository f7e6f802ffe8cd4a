#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace framework {

// Switches its object between scale 1 and a configured scale, for scene-bound calls
// (ScreenRatioEvent, for instance).
class LocalScaler : public engine::MonoBehaviour {
public:
    glm::vec3 ScaleValue{1.0f};

    void SetDefaultScale();
    void SetCustomScale();
};

}  // namespace framework
