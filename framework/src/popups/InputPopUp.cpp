/*
 * Joins an input field, a message and an OK button in one pop-up. Each Update matches the field's
 * font size to the message's and, if asked, lets the OK button work only once something is typed.
 */
#include "framework/popups/InputPopUp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/popups/InputField.h"

namespace framework {

void InputPopUp::Awake() {
    // Subscribed first, because the base Awake raises the starting value at once and a later
    // subscriber would miss it.
    EnableDisableAnimationTick.Subscribe(this, &InputPopUp::OnTick);
    PopUpBase::Awake();
}

void InputPopUp::Update() {
    InputField* field = Input.Get();
    engine::Text* message = Message.Get();
    if (field && message) field->fontSize = message->fontSize;
    if (BlockOkButtonIfEmpty) EnableOkButton(!InputText().empty());
}

void InputPopUp::EnableOkButton(bool enabled) {
    engine::GameObject* ok = OkButton.Get();
    if (!ok) return;
    if (auto* image = ok->GetComponent<engine::Image>()) image->raycastTarget = enabled;
    for (auto* selectable : ok->GetComponents<engine::Selectable>())
        selectable->interactable = enabled;
}

void InputPopUp::OnTick(float value) {
    if (engine::Image* background = Background.Get()) background->color.a = value;
}

void InputPopUp::SetMessage(const std::string& text) {
    if (engine::Text* message = Message.Get()) message->text = text;
}

std::string InputPopUp::InputText() const {
    InputField* field = Input.Get();
    // A missing field reads as empty, so BlockOkButtonIfEmpty then keeps the OK button off.
    return field ? field->text : std::string();
}

void InputPopUp::SetPlaceholder(const std::string& text) {
    if (InputField* field = Input.Get()) field->placeholder = text;
}

}  // namespace framework
