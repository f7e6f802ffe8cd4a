/*
 * Finds a graphic's rect and canvas, and tests whether a screen point lies in that rect and passes
 * its masks.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(const glm::vec2& screenPoint) const {
    RectTransform* rect = GetRectTransform();
    // Screen pixels are used directly as world coordinates.
    if (!rect || !rect->ContainsWorldPoint(screenPoint)) return false;
    return RectMask2D::PassesAllMasks(rect, screenPoint);
}

}  // namespace engine
