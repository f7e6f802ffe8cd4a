#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around `offset`. Its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 50.0f;

protected:
    Outline MakeOutline(const glm::mat4& objectToBody, float metresPerUnit) const override;

private:
    mutable bool warned_ = false;
};

}  // namespace engine
