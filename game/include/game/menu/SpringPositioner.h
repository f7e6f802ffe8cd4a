#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

// Moves its object towards a target with spring motion, then switches itself off.
class SpringPositioner : public engine::Behaviour {
public:
    glm::vec3 target{0.0f};
    float strength = 10.0f;
    bool worldSpace = false;

    static SpringPositioner* Begin(engine::GameObject* object, const glm::vec3& position,
                                   float strength);

protected:
    void Update() override;

private:
    float mThreshold = 0.0f;
};

}  // namespace game
