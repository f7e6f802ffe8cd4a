#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;
class Renderer;

// The base of everything drawn on a canvas (images, texts).
class Graphic : public Behaviour {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // tint, straight alpha
    bool raycastTarget = true;                // hit-testable when true (even if fully transparent)

    RectTransform* GetRectTransform() const;
    // The nearest Canvas above (or on) this object; nullptr if none.
    Canvas* GetCanvas() const;

    // Whether a screen point (y-up pixels) lies inside this graphic's rectangle (rotation and
    // scale included) and inside the clip of every RectMask2D above it. A filled image counts its
    // whole rectangle. CanvasGroups and raycastTarget are the hit tester's business, not this
    // one's.
    virtual bool HitTest(const glm::vec2& screenPoint) const;

    // Draws the graphic; `alpha` is the product of the CanvasGroups above it.
    virtual void Draw(Renderer& renderer, float alpha) = 0;
};

}  // namespace engine
