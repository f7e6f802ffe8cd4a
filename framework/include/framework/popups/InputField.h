#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace framework {

// A one-line text field: shows its text, or the placeholder while the text is empty.
// The engine delivers no typed characters yet, so the text is set by code.
class InputField : public engine::MonoBehaviour {
public:
    std::string text;
    std::string placeholder;
    int fontSize = 32;
    engine::Ref<engine::Text> textComponent;
    engine::Ref<engine::Text> placeholderComponent;

protected:
    void LateUpdate() override;
};

}  // namespace framework
