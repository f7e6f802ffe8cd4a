/*
 * Ties a label and a slider to a stored number: ChangedValue passes the slider's position to
 * SetValue, and ShowValue puts _value back on the slider, first from Start.
 */
#include "framework/widgets/SettingsSlider.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace framework {

std::string SettingsSlider::Label() const {
    const engine::Text* text = Text.Get();
    return text ? text->text : std::string();
}

void SettingsSlider::SetLabel(const std::string& label) {
    if (engine::Text* text = Text.Get()) text->text = label;
}

// The slider itself holds the limits as floats, so they are cut to whole numbers when read.
// Without a slider both limits read as 0 and setting them does nothing.
int SettingsSlider::Max() const {
    const engine::Slider* slider = Slider.Get();
    return slider ? static_cast<int>(slider->MaxValue()) : 0;
}

void SettingsSlider::SetMax(int max) {
    if (engine::Slider* slider = Slider.Get()) slider->SetMaxValue(static_cast<float>(max));
}

int SettingsSlider::Min() const {
    const engine::Slider* slider = Slider.Get();
    return slider ? static_cast<int>(slider->MinValue()) : 0;
}

void SettingsSlider::SetMin(int min) {
    if (engine::Slider* slider = Slider.Get()) slider->SetMinValue(static_cast<float>(min));
}

void SettingsSlider::ChangedValue() {
    if (const engine::Slider* slider = Slider.Get()) SetValue(slider->Value());
}

void SettingsSlider::Start() { ShowValue(); }

void SettingsSlider::ShowValue() {
    // Set without notifying, so showing the value does not come back as a change.
    if (engine::Slider* slider = Slider.Get()) slider->SetValueWithoutNotify(_value);
}

}  // namespace framework
