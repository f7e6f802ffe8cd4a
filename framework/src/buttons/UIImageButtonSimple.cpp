/*
 * Swaps the image's sprite while the pointer is down and back when it is released. Start finds the
 * Image on the same object; if there is none, it logs an error and presses change nothing.
 */
#include "framework/buttons/UIImageButtonSimple.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace framework {

void UIImageButtonSimple::Start() {
    TargetImage = GetComponent<engine::Image>();
    if (!TargetImage) {
        engine::Log::Error("UIImageButtonSimple: '{0}' needs an Image", GetGameObject()->Name());
    }
}

void UIImageButtonSimple::OnPointerDown(engine::PointerEventData&) { OnPress(true); }

void UIImageButtonSimple::OnPointerUp(engine::PointerEventData&) { OnPress(false); }

void UIImageButtonSimple::OnPress(bool pressed) {
    engine::Image* image = TargetImage.Get();
    if (!image) return;
    image->sprite = pressed ? PressedSprite : NormalSprite;
    // With no sprite there is no native size to take, so the current size stays.
    if (SetSourceSize && image->sprite) image->SetNativeSize();
}

}  // namespace framework
