#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle around `offset`, in the object's local space (so it scales and turns with it).
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{100.0f, 100.0f};

protected:
    Outline MakeOutline(const glm::mat4& objectToBody, float metresPerUnit) const override;

private:
    mutable bool warned_ = false;
};

}  // namespace engine
