/*
 * Tests points against rectangular masks. A mask's area is the upright box around its corners, so
 * a rotated mask also lets through points in the box outside its real outline. World coordinates
 * are compared with screen points directly.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

glm::vec4 RectMask2D::ScreenRect() const {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect) return {0.0f, 0.0f, 0.0f, 0.0f};
    auto corners = rect->WorldCorners();
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const auto& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Points on the border count as inside on all four sides.
bool RectMask2D::ContainsScreenPoint(const glm::vec2& point) const {
    glm::vec4 r = ScreenRect();
    return point.x >= r.x && point.x <= r.x + r.z && point.y >= r.y && point.y <= r.y + r.w;
}

// The transform's own masks count as well as those of its ancestors. Disabled masks are skipped,
// and a null transform passes.
bool RectMask2D::PassesAllMasks(const Transform* transform, const glm::vec2& screenPoint) {
    for (const Transform* t = transform; t; t = t->Parent()) {
        for (const auto* mask : t->GetGameObject()->GetComponents<RectMask2D>()) {
            if (mask->IsEnabled() && !mask->ContainsScreenPoint(screenPoint)) return false;
        }
    }
    return true;
}

}  // namespace engine
