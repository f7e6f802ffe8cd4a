/*
 * Passes an engine click on to the user action, provided the button is still active and
 * interactable afterwards.
 */
#include "framework/buttons/UIButtonSimple.h"

namespace framework {

void UIButtonSimple::OnClick() { HandleUsersAction(); }

void UIButtonSimple::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) OnClick();
}

}  // namespace framework
