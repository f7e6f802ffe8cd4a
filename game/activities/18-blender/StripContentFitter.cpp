/*
 * Pins the grid's rect to the left middle of its parent once, then refits its width in every
 * LateUpdate.
 */
#include "StripContentFitter.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"

namespace game {

void StripContentFitter::Awake() {
    auto* content = grid ? dynamic_cast<engine::RectTransform*>(grid->GetTransform()) : nullptr;
    if (!content) return;
    // With both anchors at one point, sizeDelta.x is the width itself, which LateUpdate relies on.
    content->anchorMin = content->anchorMax = {0.0f, 0.5f};
    content->pivot = {0.0f, 0.5f};
    content->anchoredPosition = {0.0f, 0.0f};
}

void StripContentFitter::LateUpdate() {
    auto* content = grid ? dynamic_cast<engine::RectTransform*>(grid->GetTransform()) : nullptr;
    if (!content || !viewport) return;
    // For a view 1000 wide, items needing 2400 give 2400, items needing 600 give 1000.
    const float width = std::max(viewport->Size().x, grid->PreferredSize().x);
    if (content->sizeDelta.x != width) content->sizeDelta.x = width;
}

}  // namespace game
