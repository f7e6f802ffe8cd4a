#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace framework {
class StripManager;
}

namespace game {

// Tells the log where a scrolling strip came to rest after it moved: which card stands on the
// snap point, or that none does. Scripted sessions and people checking the strip read it.
class StripRestReporter : public engine::MonoBehaviour {
public:
    engine::Ref<framework::StripManager> Manager;
    // How close to the snap point a card's centre counts as on it, in world units.
    float Tolerance = 2.0f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Report() const;

    glm::vec3 lastPosition_{0.0f};
    int stillFrames_ = 0;
    bool moved_ = false;
};

}  // namespace game
