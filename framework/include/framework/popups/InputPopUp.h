#pragma once

#include "engine/core/Ref.h"
#include "framework/popups/InputPopUpBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace framework {

class InputField;

// The framework's input pop-up: a message above an input field; its background fades with the
// flight. The field's font follows the message's.
class InputPopUp : public InputPopUpBase {
public:
    engine::Ref<engine::Image> Background;
    engine::Ref<InputField> Input;
    engine::Ref<engine::Text> Message;

    void OnTick(float value) override;
    void SetMessage(const std::string& text) override;
    std::string InputText() const override;
    void SetPlaceholder(const std::string& text) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void EnableOkButton(bool enabled);
};

}  // namespace framework
