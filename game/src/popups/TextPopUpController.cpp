/*
 * Sets a label's text, and does nothing when the reference is empty.
 */
#include "game/popups/TextPopUpController.h"

#include "engine/ui/Text.h"

namespace game {

void TextPopUpController::SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace game
