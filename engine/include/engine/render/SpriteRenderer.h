#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Renderer;
class Sprite;

// Draws a sprite in the world, seen by the main camera. Its size in world units is the sprite's
// size in pixels over its pixels per unit, placed around the sprite's pivot.
class SpriteRenderer : public Behaviour {
public:
    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;  // higher draws in front; equal orders draw in hierarchy order

    // The sprite's rectangle in local space (x, y, width, height); empty without a sprite.
    glm::vec4 LocalRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;

    void Draw(Renderer& renderer, const glm::mat4& worldToScreen);
};

}  // namespace engine
