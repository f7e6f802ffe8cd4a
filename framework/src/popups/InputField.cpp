/*
 * Lets the player type into one text field at a time. A click takes focus from the other fields,
 * Update applies the frame's keys and raises onValueChanged, and LateUpdate copies the text to the
 * visible components.
 */
#include "framework/popups/InputField.h"

#include "engine/platform/Input.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace framework {

void InputField::SetFocused(bool focused) {
    if (focused) {
        for (InputField* other : engine::FindObjectsOfType<InputField>(false)) {
            if (other != this) other->focused_ = false;
        }
    }
    // A disabled field gets no focus, though the others have lost theirs by now.
    focused_ = focused && IsActiveAndEnabled();
}

void InputField::OnPointerClick(engine::PointerEventData&) { SetFocused(true); }

void InputField::Update() {
    if (!focused_) return;
    const std::string before = text;
    text += engine::Input::InputString();
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace)) RemoveLastCharacter();
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) focused_ = false;
    // Compares the text across the whole frame, so a letter typed and deleted at once raises
    // nothing.
    if (text != before) onValueChanged.Raise(text);
}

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

void InputField::OnDisable() { focused_ = false; }

// UTF-8: a character's continuation bytes are 10xxxxxx; the whole character goes.
void InputField::RemoveLastCharacter() {
    // With the bytes C3 A9 at the end, A9 is a continuation byte and goes first, then C3 goes and
    // ends the loop. A plain letter ends it after one byte.
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) break;
    }
}

}  // namespace framework
