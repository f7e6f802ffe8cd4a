#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "framework/popups/PopUpBase.h"

namespace engine {
class Texture;
}

namespace framework {

// A pop-up that shows a designed picture with up to three buttons over its bottom band (yes,
// cancel, later) and an optional close button. The buttons are plain objects: users give them
// behaviour through the application's button factories.
class ImagePopUpBase : public PopUpBase {
public:
    // The buttons' height as a share of the picture's height.
    int ButtonsHeightInPercents = 20;
    engine::Ref<engine::GameObject> CancelButton;
    engine::Ref<engine::GameObject> LaterButton;
    engine::Ref<engine::GameObject> YesButton;
    engine::Ref<engine::GameObject> CloseButton;
    bool ShowCloseButton = false;
    // The free margin around the picture, in hundredths of the screen width.
    int MarginPercent = 5;

    engine::Transform* ObjectForOpenCloseAnimation() const override;
    // Switches off the 3D box colliders of the yes, later and cancel buttons.
    void DisableTouches() override;

    virtual void OnTick(float value) = 0;
    // With three buttons.
    virtual void Init(const std::shared_ptr<engine::Texture>& texture);
    virtual void Init(const std::shared_ptr<engine::Texture>& /*texture*/, int /*buttonCount*/) {}
};

}  // namespace framework
