#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "framework/widgets/SettingsHelperBase.h"

namespace engine {
class RectTransform;
}

namespace framework {

// The settings panel with its six control templates. The list starts 100 units high and grows
// by each new control's preferred height.
class SettingsHelper : public SettingsHelperBase {
public:
    engine::Prefab CheckboxTemplate;
    engine::Prefab SliderTemplate;
    engine::Prefab TitleTemplate;
    engine::Prefab RedirectTemplate;
    engine::Prefab RadioButtonsGroupTemplate;
    engine::Prefab ButtonSimpleTemplate;

    float Height() const { return _height; }

protected:
    void Awake() override;
    void InitComponent(engine::GameObject* control) override;
    // A radio-button group makes its buttons before its first frame, after it joined the list:
    // the list grows to it then.
    void LateUpdate() override;

private:
    void FitList();

    engine::Ref<engine::RectTransform> _containerRect;
    float _height = 0.0f;
};

}  // namespace framework
