/*
 * Shows an enum setting as a set of radio buttons, one per name, and stores the picked one as the
 * new value. Start builds the buttons through AddRadioButton, which records each toggle in
 * _valueCheckboxesMap under its enum index, and then switches on the stored choice. Later changes
 * arrive in OnRadiobuttonGroupChanged, which moves _activToggle, switches the other toggles off
 * and finds the index to store by searching the same map.
 */
#include "framework/widgets/SettingsRadioButtonGroup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "library/scene/SceneObjectExtendetMethods.h"
#include "library/scene/TransformExtensions.h"

namespace framework {
namespace {
constexpr float kStartHeight = 100.0f;

float PreferredHeight(const engine::GameObject& object) {
    auto* rect = dynamic_cast<const engine::RectTransform*>(object.GetTransform());
    return rect ? engine::LayoutElement::PreferredSizeOf(*rect).y : 0.0f;
}
}  // namespace

std::string SettingsRadioButtonGroup::Title() const {
    const engine::Text* text = Text.Get();
    return text ? text->text : std::string();
}

void SettingsRadioButtonGroup::SetTitle(const std::string& title) {
    if (engine::Text* text = Text.Get()) text->text = title;
}

void SettingsRadioButtonGroup::Start() {
    if (!_value) {
        engine::Log::Error("Value of SettingsRadioButtonGroup can not be null.");
        return;
    }
    // The button count and labels below are read from names, so a value that is not an enum stops
    // here with no buttons built.
    if (!_value->IsEnumValue()) {
        engine::Log::Error("Value.GetType() of SettingsRadioButtonGroup must be Enum.");
        return;
    }
    const int count = static_cast<int>(_value->names->size());
    float height = kStartHeight;
    // Each button returns its preferred height: three of 60 give 100 + 180 = 280, which then goes
    // to both the border and the content list.
    for (int i = 0; i < count; ++i) height += AddRadioButton(i, count);
    if (engine::LayoutElement* border = Border.Get()) border->preferredHeight = height;
    if (engine::GameObject* list = ContentList.Get()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(list->GetTransform()))
            rect->SetSize({rect->Size().x, height});
    }
    auto chosen = _valueCheckboxesMap.find(_value->index);
    // If the stored index has no button, there is no active toggle, and SwitchOnOnly with null
    // turns every button off.
    _activToggle = chosen != _valueCheckboxesMap.end() ? chosen->second.Get() : nullptr;
    SwitchOnOnly(_activToggle.Get());
}

float SettingsRadioButtonGroup::AddRadioButton(int index, int count) {
    engine::GameObject* copy =
        library::SceneObjectExtendetMethods::AddChild(ContentList.Get(), RadioButtonTemplate, true);
    if (!copy) {
        engine::Log::Error("SettingsRadioButtonGroup on '{0}': there is no radio button template",
                           GetGameObject()->Name());
        // A missing template is logged and adds nothing to the height.
        return 0.0f;
    }
    if (auto* toggle = copy->GetComponentInChildren<engine::Toggle>(true)) {
        toggle->SetGroup(ToggleGroup.Get());
        _valueCheckboxesMap[index] = toggle;
        // The handler holds Refs to the group and the toggle, so a change that comes after either
        // is gone is ignored.
        toggle->onValueChanged.Subscribe(
            [group = engine::Ref<SettingsRadioButtonGroup>(this),
             button = engine::Ref<engine::Toggle>(toggle)](bool state) {
                if (group && button) group->OnRadiobuttonGroupChanged(state, button.Get());
            });
        if (auto* text = toggle->GetGameObject()->GetComponentInChildren<engine::Text>(true)) {
            auto label = RadiobuttonsLabels.find(index);
            // A label set for this index wins over the enum's own name.
            text->text =
                label != RadiobuttonsLabels.end() ? label->second : _value->names->at(index);
            // The object's name counts from one: index 0 with the text "Low" becomes "1. Low".
            std::string name = std::to_string(index + 1);
            name += ". ";
            name += text->text;
            copy->SetName(name);
        }
    }
    engine::Transform* background =
        library::TransformExtensions::FindChildRecursive(copy->GetTransform(), "Background");
    if (auto* image = background ? background->GetComponent<engine::Image>() : nullptr) {
        // The first and last buttons get their own backgrounds and the ones between keep the
        // template's. A lone button counts as the top one, since that test comes first.
        if (index == 0) {
            image->sprite = RadiobuttonTopBackground;
        } else if (index == count - 1) {
            image->sprite = RadiobuttonBotomBackground;
        }
    }
    return PreferredHeight(*copy);
}

void SettingsRadioButtonGroup::OnRadiobuttonGroupChanged(bool state, engine::Toggle* toggle) {
    engine::ToggleGroup* group = ToggleGroup.Get();
    const bool anyOn = group ? group->AnyTogglesOn() : (toggle && toggle->IsOn());
    // With nothing left on, the active toggle is switched back on silently, so tapping the chosen
    // button cannot clear the choice and the value stays.
    if (!anyOn) {
        if (engine::Toggle* active = _activToggle.Get()) active->SetIsOnWithoutNotify(true);
        return;
    }
    // Only a toggle that has just gone on and is not yet the active one changes the value; the
    // switching off of the old one falls through to the log.
    if (state && toggle && toggle != _activToggle.Get()) {
        _activToggle = toggle;
        SwitchOnOnly(toggle);
        const int index = IndexOf(toggle);
        if (index >= 0 && _value) SetValue(EnumValue{_value->names, index});
    }
    engine::Log::Info("SettingsRadioButtonGroup: any on {0}, state {1}, toggle '{2}'", anyOn, state,
                      toggle ? toggle->GetGameObject()->Name() : std::string("none"));
}

void SettingsRadioButtonGroup::SwitchOnOnly(engine::Toggle* chosen) {
    for (auto& [index, ref] : _valueCheckboxesMap) {
        // Set without notifying, or each toggle touched here would call OnRadiobuttonGroupChanged
        // again.
        if (engine::Toggle* toggle = ref.Get()) toggle->SetIsOnWithoutNotify(toggle == chosen);
    }
}

// Gives -1 for a toggle that is not in the map, which the caller checks before it stores a value.
int SettingsRadioButtonGroup::IndexOf(const engine::Toggle* toggle) const {
    for (const auto& [index, ref] : _valueCheckboxesMap) {
        if (ref.Get() == toggle) return index;
    }
    return -1;
}

}  // namespace framework
