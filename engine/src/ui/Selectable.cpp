/*
 * Tracks pointers on a control and shows its pressed and disabled looks on an image. Pointer
 * events only update two sets of ids; LateUpdate turns them into a state, and ShowState changes
 * the image when that state differs from the one shown. The original sprite and colour are kept
 * meanwhile and put back afterwards.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetTransform());
}

// Pressed needs the same pointer both down and inside. Sliding off while holding shows the normal
// look and sliding back shows the press again, while one finger down outside and another merely
// inside do not count.
bool Selectable::IsPressed() const {
    for (int pointer : pointersDown_) {
        if (pointersInside_.count(pointer)) return true;
    }
    return false;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    pointersDown_.insert(eventData.pointerId);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    pointersDown_.erase(eventData.pointerId);
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    pointersInside_.insert(eventData.pointerId);
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    pointersInside_.erase(eventData.pointerId);
}

void Selectable::OnDisable() {
    // The EventSystem sends nothing more to an inactive object, so its presses end here.
    pointersDown_.clear();
    pointersInside_.clear();
    // No LateUpdate follows while disabled, so the normal look is restored here.
    ShowState(false, false);
}

void Selectable::LateUpdate() {
    bool usable = IsInteractable();
    ShowState(usable && IsPressed(), !usable);
}

Image* Selectable::TargetImage() const {
    if (Image* image = targetImage.Get()) return image;
    return GetComponent<Image>();
}

void Selectable::ShowState(bool pressed, bool disabled) {
    Image* image = TargetImage();
    // The shown flags stay as they are, so the change is made once an image is available.
    if (!image) return;
    // Without a pressed sprite there is no pressed look; removing it during a press ends the look
    // too.
    pressed = pressed && pressedSprite;
    if (pressed != showingPressed_) {
        if (pressed) {
            spriteBeforePress_ = image->sprite;
            // Remembered separately because pressedSprite may be changed during the press, and the
            // release has to recognise the sprite that was really put in.
            shownPressedSprite_ = pressedSprite;
            image->sprite = pressedSprite;
        } else {
            // A click handler may have given the image a new picture meanwhile (a toggle
            // button): that picture stays.
            if (image->sprite == shownPressedSprite_) image->sprite = spriteBeforePress_;
            spriteBeforePress_.reset();
            shownPressedSprite_.reset();
        }
        showingPressed_ = pressed;
    }
    disabled = disabled && tintWhenDisabled;
    if (disabled != showingDisabled_) {
        if (disabled) {
            // Saved only on the change to disabled; doing it every frame would tint the tinted
            // colour again and darken it step by step.
            colorBeforeTint_ = image->color;
            image->color = colorBeforeTint_ * disabledColor;
        } else {
            image->color = colorBeforeTint_;
        }
        showingDisabled_ = disabled;
    }
}

}  // namespace engine
