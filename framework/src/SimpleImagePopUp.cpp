/*
 * Fades the background together with the open and close animation: OnTick multiplies the maximum
 * alpha by the tick value, so 0 hides the veil.
 */
#include "framework/SimpleImagePopUp.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"

namespace framework {

void SimpleImagePopUp::Awake() {
    // Subscribed before the base Awake, so a tick raised from there would already arrive.
    EnableDisableAnimationTick.Subscribe(this, &SimpleImagePopUp::OnTick);
    PopUpBase::Awake();
}

engine::Transform* SimpleImagePopUp::ObjectForOpenCloseAnimation() const {
    engine::GameObject* widget = PopUpWidget.Get();
    return widget ? widget->GetTransform() : nullptr;
}

void SimpleImagePopUp::OnTick(float value) {
    if (engine::Image* veil = GrayBackground.Get())
        veil->color.a = MaxAlphaForGrayBackground * value;
}

void SimpleImagePopUp::DisableTouches() {
    if (engine::CanvasGroup* container = Container.Get()) container->blocksRaycasts = false;
}

}  // namespace framework
