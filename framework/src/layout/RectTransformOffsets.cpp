/*
 * Converts between a rect's pivot-based position and size and the offsets of its lower-left and
 * upper-right corners from the anchors. Each setter moves one corner and leaves the opposite one
 * in place.
 */
#include "framework/layout/RectTransformOffsets.h"

#include "engine/scene/RectTransform.h"

namespace framework {

glm::vec2 RectTransformOffsets::OffsetMin(const engine::RectTransform& rect) {
    return rect.anchoredPosition - rect.sizeDelta * rect.pivot;
}

glm::vec2 RectTransformOffsets::OffsetMax(const engine::RectTransform& rect) {
    return rect.anchoredPosition + rect.sizeDelta * (glm::vec2(1.0f) - rect.pivot);
}

void RectTransformOffsets::SetOffsetMin(engine::RectTransform& rect, const glm::vec2& offset) {
    // With size 100, pivot 0.5 and position 0, the offsets are -50 and 50; setting the minimum to
    // -30 gives size 80 and position 10, so the maximum stays 50.
    glm::vec2 change = offset - OffsetMin(rect);
    rect.sizeDelta -= change;
    rect.anchoredPosition += change * (glm::vec2(1.0f) - rect.pivot);
}

void RectTransformOffsets::SetOffsetMax(engine::RectTransform& rect, const glm::vec2& offset) {
    glm::vec2 change = offset - OffsetMax(rect);
    rect.sizeDelta += change;
    rect.anchoredPosition += change * rect.pivot;
}

}  // namespace framework
