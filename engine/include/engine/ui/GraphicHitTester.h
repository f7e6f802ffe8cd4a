#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/RaycastResult.h"

namespace engine {

// Finds the canvas graphics under a screen point.
class GraphicHitTester {
public:
    // Per-query filter: returns false to skip a graphic as if it were not there.
    using Filter = std::function<bool(const Graphic&)>;

    // Every hit-testable graphic under the point (y-up screen pixels), front-most first.
    // A graphic counts when it is active and enabled, has raycastTarget set (whatever its
    // alpha), contains the point inside every RectMask2D above it, has no CanvasGroup
    // above it with blocksRaycasts off, and no IRaycastFilter above it refuses the point.
    static std::vector<RaycastResult> HitAll(const glm::vec2& screenPoint,
                                             const Filter& filter = {});
    // The front-most of those; an invalid result when nothing is hit.
    static RaycastResult HitFirst(const glm::vec2& screenPoint, const Filter& filter = {});

private:
    static bool Accepts(const Graphic& graphic, const glm::vec2& screenPoint, const Filter& filter);
    static bool RaycastFiltersRefuse(const GameObject& object, const glm::vec2& screenPoint);
};

}  // namespace engine
