#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/widgets/SettingsControlBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace framework {

// A number setting: a slider with a label.
class SettingsSlider : public SettingsControlBase<float> {
public:
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> Text;

    std::string Label() const;
    void SetLabel(const std::string& label);
    // The slider's limits cut to whole numbers; 0 without a slider.
    int Max() const;
    void SetMax(int max);
    int Min() const;
    void SetMin(int min);
    // The slider moved: its value becomes the value (raising OnChange).
    void ChangedValue();

protected:
    void Start() override;
    void ShowValue() override;
};

}  // namespace framework
