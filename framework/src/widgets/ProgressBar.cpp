/*
 * Lays out a row of items with segments between them, centred on zero, and anchors the container
 * near the top or bottom of the screen.
 */
#include "framework/widgets/ProgressBar.h"

#include <cmath>

namespace framework {

void ProgressBar::DrawProgressItems() {
    // The base refuses to draw without Root, so it must be set first.
    Root = Container.Get();
    ProgressBarBase::DrawProgressItems();
}

float ProgressBar::GetYPosition() const {
    return Layout == ProgressBarLayout::TopOfScreen ? 1.0f - YScreenOffset : YScreenOffset;
}

float ProgressBar::GetItemYPosition(const ProgressItemBase& item) const {
    const float half = 0.5f * static_cast<float>(item.GetHeight());
    return Layout == ProgressBarLayout::TopOfScreen ? -half : half;
}

void ProgressBar::LayoutItems() {
    if (ProgressItems.empty() || !ProgressItems.front()) return;
    const ProgressItemBase& first = *ProgressItems.front();
    const float width = static_cast<float>(first.GetWidth());
    const float y = GetItemYPosition(first);
    // ItemsCount is the number of steps between items. With a width of 10, an offset of 1 and 2
    // steps, each step is 20 and the items stand at -20, 0 and 20.
    float x = (XItemOffset + 1.0f) * width * -0.5f * static_cast<float>(ItemsCount);
    std::vector<float> xs;
    for (const auto& item : ProgressItems) {
        if (!item) continue;
        item->GetTransform()->SetLocalPosition({x, y, 0.0f});
        xs.push_back(x);
        x += (XItemOffset + 1.0f) * static_cast<float>(item->GetWidth());
    }
    const int segmentWidth = static_cast<int>(std::trunc(2.0f * XItemPadding * width));
    // Each segment lies midway between two neighbours, so the loop ends where there is no next
    // item.
    for (size_t i = 0; i < ProgressSegments.size() && i + 1 < xs.size(); ++i) {
        ProgressSegmentBase* segment = ProgressSegments[i].Get();
        if (!segment) continue;
        segment->GetTransform()->SetLocalPosition({0.5f * (xs[i] + xs[i + 1]), y, 0.0f});
        segment->SetWidth(segmentWidth);
    }
}

void ProgressBar::LayoutProgressBar() {
    engine::RectTransform* container = Container.Get();
    if (!container) return;
    const float y = GetYPosition();
    container->anchorMin.y = y;
    container->anchorMax.y = y;
}

}  // namespace framework
