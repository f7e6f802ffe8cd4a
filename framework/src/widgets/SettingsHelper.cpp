/*
 * Registers a template for each kind of settings control and keeps the list tall enough for the
 * controls in it. The shared _height starts at a base in Awake, grows in InitComponent and is
 * raised in LateUpdate when the controls need more; FitList then applies it to the list and keeps
 * the width.
 */
#include "framework/widgets/SettingsHelper.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "framework/widgets/SettingsButtonSimple.h"
#include "framework/widgets/SettingsCheckbox.h"
#include "framework/widgets/SettingsRadioButtonGroup.h"
#include "framework/widgets/SettingsRedirect.h"
#include "framework/widgets/SettingsSlider.h"
#include "framework/widgets/SettingsTitle.h"

namespace framework {
namespace {
constexpr float kStartHeight = 100.0f;
}

void SettingsHelper::Awake() {
    SetTemplate<SettingsCheckbox>(CheckboxTemplate);
    SetTemplate<SettingsSlider>(SliderTemplate);
    SetTemplate<SettingsTitle>(TitleTemplate);
    SetTemplate<SettingsRedirect>(RedirectTemplate);
    SetTemplate<SettingsRadioButtonGroup>(RadioButtonsGroupTemplate);
    SetTemplate<SettingsButtonSimple>(ButtonSimpleTemplate);
    if (engine::GameObject* list = SettingsList.Get())
        _containerRect = dynamic_cast<engine::RectTransform*>(list->GetTransform());
    _height = kStartHeight;
}

void SettingsHelper::InitComponent(engine::GameObject* control) {
    auto* rect = dynamic_cast<engine::RectTransform*>(control->GetTransform());
    // Two controls that prefer 60 each take the height from 100 to 220.
    if (rect) _height += engine::LayoutElement::PreferredSizeOf(*rect).y;
    FitList();
}

// The sum is taken afresh each frame, because a control's preferred height may grow after
// InitComponent measured it.
void SettingsHelper::LateUpdate() {
    float height = kStartHeight;
    for (engine::GameObject* control : Controls()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(control->GetTransform()))
            height += engine::LayoutElement::PreferredSizeOf(*rect).y;
    }
    // Heights only go up here; a smaller sum leaves the list as it is.
    if (height <= _height) return;
    _height = height;
    FitList();
}

void SettingsHelper::FitList() {
    if (engine::RectTransform* list = _containerRect.Get())
        list->SetSize({list->Size().x, _height});
}

}  // namespace framework
