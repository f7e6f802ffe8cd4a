/*
 * Copies the field's text, hint and font size into its text components at each LateUpdate, showing
 * the hint while the text is empty.
 */
#include "framework/popups/InputField.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace framework {

void InputField::LateUpdate() {
    if (engine::Text* shown = textComponent.Get()) {
        shown->text = text;
        shown->fontSize = fontSize;
    }
    if (engine::Text* hint = placeholderComponent.Get()) {
        hint->text = placeholder;
        hint->fontSize = fontSize;
        hint->SetEnabled(text.empty());
    }
}

}  // namespace framework
