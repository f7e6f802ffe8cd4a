#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "framework/popups/PopUpBase.h"

namespace framework {

// A pop-up with a title, a message and up to three buttons (ok, later, cancel) and a cross.
// The buttons are plain objects: users give them behaviour through the application's
// CreateUiButtonSimple / CreateUiButtonLockable and subscribe to their Click.
class TextPopUpBase : public PopUpBase {
public:
    engine::Ref<engine::GameObject> CancelButton;
    engine::Ref<engine::GameObject> LaterButton;
    engine::Ref<engine::GameObject> OkButton;
    engine::Ref<engine::GameObject> CrossCancel;
    // Flies in and out.
    engine::Ref<engine::GameObject> PopUpLayout;

    engine::Transform* ObjectForOpenCloseAnimation() const override;

    // The pop-up's position among its siblings.
    virtual int Depth() const;
    virtual void SetDepth(int depth);
    virtual void OnTick(float value) = 0;
    // One, two or three buttons; `okButtonLeft` is kept for callers and not used.
    virtual void SetButtonsCount(int /*count*/, bool /*okButtonLeft*/) {}
    virtual void SetTitle(const std::string& /*text*/) {}
    virtual void SetMessage(const std::string& /*text*/) {}
    virtual void SetOkButtonLable(const std::string& /*text*/) {}
    virtual void SetCancelButtonLable(const std::string& /*text*/) {}
};

}  // namespace framework
