#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// What a collision callback is told, seen from the receiving side. The pointers are valid
// for the duration of the callback only; keep a Ref to hold on to them.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other side's collider
    Rigidbody2D* rigidbody = nullptr;     // the other side's rigidbody; nullptr for a lone collider
    Collider2D* otherCollider = nullptr;  // the receiving side's own collider
    std::vector<ContactPoint2D> contacts;  // empty on exit
    // From the other side towards the receiver: for a ball landing on the floor it points up
    // in the ball's callback and down in the floor's. Zero on exit.
    glm::vec2 normal{0.0f};
};

}  // namespace engine
