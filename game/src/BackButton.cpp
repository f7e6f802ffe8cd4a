/*
 * Steps navigation back on a click, after the base button's own handling and only while the button
 * is active and interactable.
 */
#include "game/BackButton.h"

#include "framework/EntryPointBase.h"
#include "framework/NavigationControllerBase.h"

namespace game {

void BackButton::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (auto* navigation = framework::EntryPointBase::NavigationController()) navigation->GoBack();
}

}  // namespace game
