/*
 * Gives layout groups their common ground: which children take part, how much room is left inside
 * the padding, and how a child is put at an offset from the top left. Derived groups compute
 * offsets in that downward-growing space, and Place turns them into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::OwnRect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

// Refills and returns one shared member list. A second call clears it, so it must not happen while
// a caller is still looping over the first result.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    children_.clear();
    for (const auto& child : GetGameObject()->Children()) {
        if (child->IsDestroyed() || !child->ActiveSelf()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(child->GetTransform()))
            children_.push_back(rect);
    }
    return children_;
}

glm::vec2 LayoutGroup::InnerSize() const {
    RectTransform* own = OwnRect();
    glm::vec2 size = own ? own->Size() : glm::vec2(0.0f);
    return {std::max(0.0f, size.x - padding.left - padding.right),
            std::max(0.0f, size.y - padding.top - padding.bottom)};
}

void LayoutGroup::Place(RectTransform& child, const glm::vec2& offset,
                        const glm::vec2& size) const {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    float left = padding.left + offset.x;
    float top = padding.top + offset.y;
    // Converts the top-left offset to the pivot's position, with y negated because it points up.
    // Size 100x50, centred pivot, padding 10 and offset 0 give (60, -35).
    child.anchoredPosition = {left + child.pivot.x * size.x,
                              -(top + (1.0f - child.pivot.y) * size.y)};
}

}  // namespace engine
