#pragma once

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A horizontal slider from minValue (left) to maxValue (right) over its own rectangle: a press
// puts the value under the finger and a drag carries it along. `fillRect` is stretched from the
// left edge to the value and `handleRect` stands at it (both anchored on their parent).
class Slider : public Selectable, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool wholeNumbers = false;
    Event<float> onValueChanged;  // the new value, after every change

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    // Limits given the wrong way round are swapped; the value is kept inside them.
    void SetLimits(float minValue, float maxValue);
    void SetMinValue(float value) { SetLimits(value, maxValue_); }
    void SetMaxValue(float value) { SetLimits(minValue_, value); }

    float Value() const { return value_; }
    // Kept inside the limits (and rounded with wholeNumbers); raises onValueChanged when the
    // value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    void Set(float value, bool notify);
    float Clean(float value) const;
    // The value under a screen point, along the slider's own rectangle.
    void SetFromScreenPoint(const glm::vec2& point);
    void ShowValue();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace engine
