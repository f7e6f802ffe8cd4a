/*
 * Flies the widget while the gray background fades with the same tick, and stops touches through
 * the container's canvas group.
 */
#include "framework/popups/SimpleImagePopUp.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace framework {

void SimpleImagePopUp::Awake() {
    EnableDisableAnimationTick.Subscribe(this, &SimpleImagePopUp::OnTick);
    PopUpBase::Awake();
}

engine::Transform* SimpleImagePopUp::ObjectForOpenCloseAnimation() const {
    // Without a widget nothing flies, and the base Awake raises 1, which shows the background at
    // MaxAlphaForGrayBackground.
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
