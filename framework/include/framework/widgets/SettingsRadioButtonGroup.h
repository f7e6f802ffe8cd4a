#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "framework/widgets/EnumValue.h"
#include "framework/widgets/SettingsControlBase.h"

namespace engine {
class GameObject;
class LayoutElement;
class Sprite;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace framework {

// A choice of one value of an enumeration: one radio button per value, in the enumeration's
// order, made before the first frame from the value given with InitValue. Choosing a button
// makes its value the group's value (raising OnChange); the group never ends with nothing
// chosen.
class SettingsRadioButtonGroup : public SettingsControlBase<std::optional<EnumValue>> {
public:
    engine::Ref<engine::Text> Text;  // the title
    // One radio button: a Toggle, a Text, a LayoutElement and an Image named "Background".
    engine::Prefab RadioButtonTemplate;
    // Shown instead of a value's own name, by the value's index.
    std::map<int, std::string> RadiobuttonsLabels;
    engine::Ref<engine::GameObject> ContentList;  // receives the buttons
    engine::Ref<engine::LayoutElement> Border;    // around the group, as high as its buttons
    engine::Ref<engine::ToggleGroup> ToggleGroup;
    std::shared_ptr<engine::Sprite> RadiobuttonTopBackground;    // the first button's background
    std::shared_ptr<engine::Sprite> RadiobuttonBotomBackground;  // the last button's background

    std::string Title() const;
    void SetTitle(const std::string& title);
    // A button changed to `state`.
    void OnRadiobuttonGroupChanged(bool state, engine::Toggle* toggle);

protected:
    void Start() override;

private:
    // Makes the button of one value; returns its height.
    float AddRadioButton(int index, int count);
    void SwitchOnOnly(engine::Toggle* chosen);
    // The value whose button `toggle` is; -1 for none.
    int IndexOf(const engine::Toggle* toggle) const;

    std::map<int, engine::Ref<engine::Toggle>> _valueCheckboxesMap;
    engine::Ref<engine::Toggle> _activToggle;
};

}  // namespace framework
