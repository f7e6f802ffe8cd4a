/*
 * Copies the text, the placeholder and the font size to the field's two text components in
 * LateUpdate; the placeholder shows only while the text is empty.
 */
#include "framework/InputField.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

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
