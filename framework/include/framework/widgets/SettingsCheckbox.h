#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/widgets/SettingsControlBase.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace framework {

// An on/off setting: a toggle with a label.
class SettingsCheckbox : public SettingsControlBase<bool> {
public:
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Toggle> Toggle;

    std::string Label() const;
    void SetLabel(const std::string& label);
    // The toggle changed: its state becomes the value (raising OnChange).
    void ChangedValue();

protected:
    void Start() override;
    void ShowValue() override;
};

}  // namespace framework
