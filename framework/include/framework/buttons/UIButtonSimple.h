#pragma once

#include "framework/buttons/UIButtonSimpleBase.h"

namespace framework {

// A simple button: every click of an interactable button raises Click.
class UIButtonSimple : public UIButtonSimpleBase {
public:
    // The same as a pointer click, for code and scene events.
    virtual void OnClick();
    virtual void OnPress(bool /*pressed*/) {}

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace framework
