#pragma once

#include "engine/ui/EventInterfaces.h"
#include "framework/buttons/UIButtonLockableBase.h"

namespace framework {

// The framework's lockable button. Gate off: a click raises Click. Gate on: pressing starts the
// hold (when no other lockable button is held) and shows the banner; releasing, or a drag
// taking the pointer away, ends it early.
class UIButtonLockable : public UIButtonLockableBase, public engine::IEndDragHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Press() override;
    void Unpress() override;
    void FinishBanner() override;
};

}  // namespace framework
