#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "framework/popups/SimpleImagePopUpBase.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace framework {

// The framework's simple image pop-up: the card (PopUpWidget) flies, the grey veil fades.
class SimpleImagePopUp : public SimpleImagePopUpBase {
public:
    engine::Ref<engine::CanvasGroup> Container;
    engine::Ref<engine::GameObject> ColoredBackground;
    engine::Ref<engine::GameObject> Foreground;
    engine::Ref<engine::GameObject> PopUpWidget;
    engine::Ref<engine::Image> GrayBackground;

    engine::Transform* ObjectForOpenCloseAnimation() const override;
    void OnTick(float value) override;
    void DisableTouches() override;

protected:
    void Awake() override;
};

}  // namespace framework
