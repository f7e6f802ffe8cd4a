/*
 * Ties a label and a toggle to a stored setting: ChangedValue passes the toggle's state to
 * SetValue, and ShowValue puts _value back on the toggle.
 */
#include "framework/widgets/SettingsCheckbox.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace framework {

std::string SettingsCheckbox::Label() const {
    const engine::Text* text = Text.Get();
    return text ? text->text : std::string();
}

void SettingsCheckbox::SetLabel(const std::string& label) {
    if (engine::Text* text = Text.Get()) text->text = label;
}

void SettingsCheckbox::ChangedValue() {
    if (const engine::Toggle* toggle = Toggle.Get()) SetValue(toggle->IsOn());
}

void SettingsCheckbox::Start() { ShowValue(); }

void SettingsCheckbox::ShowValue() {
    // Set without notifying, so showing the stored value is not taken for a change by the user.
    if (engine::Toggle* toggle = Toggle.Get()) toggle->SetIsOnWithoutNotify(_value);
}

}  // namespace framework
