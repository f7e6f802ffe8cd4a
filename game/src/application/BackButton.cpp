/*
 * Makes a button that goes one page back.
 */
#include "game/application/BackButton.h"

#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"

namespace game {

void BackButton::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
    // Checked after the base call, because its click handlers may have disabled the button.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (auto* navigation = framework::EntryPointBase::NavigationController()) navigation->GoBack();
}

}  // namespace game
