/*
 * Keeps this object as wide as the space inside the padding of the vertical layout group above it.
 * UpdateWidth finds the group, sets the width and records the sizes; LateUpdate repeats this when
 * the list's width or this object's height differs from the record.
 */
#include "framework/layout/ForceUpdateChildWidth.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace framework {

void ForceUpdateChildWidth::OnEnable() { UpdateWidth(); }

void ForceUpdateChildWidth::LateUpdate() {
    if (WatchedSizes() != _lastSizes) UpdateWidth();
}

glm::vec2 ForceUpdateChildWidth::WatchedSizes() const {
    engine::RectTransform* rect = _rect.Get();
    engine::RectTransform* list = _parentRect.Get();
    // Real sizes are not negative, so this stands for rectangles not found yet.
    if (!rect || !list) return glm::vec2(-1.0f);
    return {list->Size().x, rect->Size().y};
}

bool ForceUpdateChildWidth::FindList() {
    if (verticalLayoutGroup && _rect && _parentRect) return true;
    auto* layout = GetComponentInParent<engine::VerticalLayoutGroup>();
    if (!layout) return false;
    verticalLayoutGroup = layout;
    _parentRect = dynamic_cast<engine::RectTransform*>(layout->GetTransform());
    _rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!_rect || !_parentRect) return false;
    // With the pivot at the top left, a new size extends to the right and downwards.
    _rect->pivot = {0.0f, 1.0f};
    return true;
}

void ForceUpdateChildWidth::UpdateWidth() {
    if (!FindList()) return;
    engine::VerticalLayoutGroup* layout = verticalLayoutGroup.Get();
    engine::RectTransform* rect = _rect.Get();
    // A list 400 wide with paddings of 20 and 30 leaves 350.
    float width = _parentRect->Size().x - layout->padding.left - layout->padding.right;
    rect->SetSize({width, rect->Size().y});
    // Recorded after resizing, so this change does not trigger another update by itself.
    _lastSizes = WatchedSizes();
}

}  // namespace framework
