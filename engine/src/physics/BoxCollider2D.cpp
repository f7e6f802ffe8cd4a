/*
 * Turns a box's size and offset into four corners in metres, in the frame of the body that carries
 * them, and warns once when the size is not positive.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider2D::Outline BoxCollider2D::MakeOutline(const glm::mat4& objectToBody,
                                               float metresPerUnit) const {
    if (!(size.x > 0.0f && size.y > 0.0f) && !warned_) {
        Log::Warning("BoxCollider2D on '{0}' has size ({1}, {2}); it needs a positive size",
                     GetGameObject()->Name(), size.x, size.y);
        warned_ = true;
    }
    glm::vec2 half = glm::max(size, glm::vec2(0.0f)) * 0.5f;
    // The corners run from lower left round to upper left; Sturdy relies on this, reading 0 to 1
    // as width and 0 to 3 as height.
    const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Outline outline;
    for (size_t i = 0; i < 4; ++i) {
        glm::vec4 corner = objectToBody * glm::vec4(offset + signs[i] * half, 0.0f, 1.0f);
        outline.corners[i] = glm::vec2(corner) * metresPerUnit;
    }
    return outline;
}

}  // namespace engine
