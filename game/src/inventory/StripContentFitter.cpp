/*
 * Sizes the grid of an inventory strip for horizontal scrolling. AddTo puts the component on the
 * grid's object, Awake pins the grid to the viewport's left middle, and LateUpdate refreshes the
 * width.
 */
#include "game/inventory/StripContentFitter.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/inventory/InventoryViewer.h"

namespace game {

void StripContentFitter::AddTo(InventoryViewer& strip) {
    if (!strip.grid || !strip.scrollArea) return;
    auto* fitter = strip.grid->GetGameObject()->AddComponent<StripContentFitter>();
    fitter->grid = strip.grid;
    fitter->viewport = strip.scrollArea->viewport;
}

void StripContentFitter::Awake() {
    auto* content = grid ? dynamic_cast<engine::RectTransform*>(grid->GetTransform()) : nullptr;
    if (!content) return;
    content->anchorMin = content->anchorMax = {0.0f, 0.5f};
    content->pivot = {0.0f, 0.5f};
    content->anchoredPosition = {0.0f, 0.0f};
}

void StripContentFitter::LateUpdate() {
    auto* content = grid ? dynamic_cast<engine::RectTransform*>(grid->GetTransform()) : nullptr;
    if (!content || !viewport) return;
    // The larger one wins: in a viewport of 800, a grid needing 500 gets 800 and one needing 1200
    // gets 1200.
    const float width = std::max(viewport->Size().x, grid->PreferredSize().x);
    if (content->sizeDelta.x != width) content->sizeDelta.x = width;
}

}  // namespace game
