/*
 * An on/off switch that shows its state through a graphic and may belong to a ToggleGroup. Clicks
 * and setters meet in Set, which turns the group's other toggles off when this one goes on.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group) group->Register(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* group = group_.Get();
    // In such a group a click cannot turn off the toggle that is on; SetIsOn(false) still can.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(on);
    if (on) {
        // The others go off through SetIsOn, so they raise their events before this one does, even
        // when this change is silent.
        if (ToggleGroup* group = group_.Get()) group->TurnOthersOff(this);
    }
    if (notify) onValueChanged.Raise(on);
}

}  // namespace engine
