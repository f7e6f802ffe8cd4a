#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Text;
}

namespace framework {

// A one-line text field: shows its text, or the placeholder while the text is empty. A tap
// focuses it (and unfocuses every other field); while focused it takes the typed text,
// Backspace removes the last character and Return ends the typing.
class InputField : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    std::string text;
    std::string placeholder;
    int fontSize = 32;
    engine::Ref<engine::Text> textComponent;
    engine::Ref<engine::Text> placeholderComponent;
    engine::Event<std::string> onValueChanged;  // the text, after typing changed it

    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused);

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void RemoveLastCharacter();

    bool focused_ = false;
};

}  // namespace framework
