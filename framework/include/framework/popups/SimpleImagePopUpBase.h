#pragma once

#include "engine/core/Ref.h"
#include "framework/popups/PopUpBase.h"

namespace framework {

class UIButtonLockableBase;
class UIButtonSimpleBase;

// A designed picture card with a yes button behind the parental gate and later, cancel and
// cross buttons. Users subscribe to the buttons' Click themselves.
class SimpleImagePopUpBase : public PopUpBase {
public:
    engine::Ref<UIButtonLockableBase> YesButton;
    engine::Ref<UIButtonSimpleBase> LaterButton;
    engine::Ref<UIButtonSimpleBase> CancelButton;
    engine::Ref<UIButtonSimpleBase> CancelCrossButton;

    engine::Transform* ObjectForOpenCloseAnimation() const override;
    virtual void OnTick(float value) = 0;
};

}  // namespace framework
