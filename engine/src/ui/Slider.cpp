/*
 * Keeps a number within limits and shows it by moving the anchors of a fill and a handle. Presses
 * and drags are projected onto the slider's bottom edge and, like SetValue, end in Set, which
 * cleans, stores and shows the value before it raises onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Slider::SetLimits(float minValue, float maxValue) {
    if (minValue > maxValue) std::swap(minValue, maxValue);
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Cleans the old value against the new limits; listeners hear of it only if that moved it.
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // An empty range has no position, and dividing by it would give 0/0.
    if (maxValue_ <= minValue_) return 0.0f;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) SetFromScreenPoint(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) SetFromScreenPoint(eventData.position);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated each frame, so a fill or handle assigned since the last Set is placed too.
    ShowValue();
}

void Slider::Set(float value, bool notify) {
    float cleaned = Clean(value);
    bool changed = cleaned != value_;
    value_ = cleaned;
    ShowValue();
    // Raised last, so a listener that reads the slider already finds the new value.
    if (changed && notify) onValueChanged.Raise(value_);
}

float Slider::Clean(float value) const {
    // std::clamp would let NaN through, and since NaN differs from itself, each Set would count as
    // a change.
    if (std::isnan(value)) value = minValue_;
    value = std::clamp(value, minValue_, maxValue_);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetFromScreenPoint(const glm::vec2& point) {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect) return;
    // Overlay canvases are in screen pixels: project the point on the bottom edge.
    auto corners = rect->WorldCorners();
    glm::vec2 left(corners[0]);
    glm::vec2 along = glm::vec2(corners[3]) - left;
    float length = glm::dot(along, along);
    if (length <= 0.0f) return;
    // The division by the squared length yields a share of the edge, whatever its rotation: 50
    // along an edge of 200 is 10000 / 40000 = 0.25. Points beyond the ends are clamped to the
    // limits.
    float t = std::clamp(glm::dot(point - left, along) / length, 0.0f, 1.0f);
    SetValue(minValue_ + t * (maxValue_ - minValue_));
}

void Slider::ShowValue() {
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

}  // namespace engine
