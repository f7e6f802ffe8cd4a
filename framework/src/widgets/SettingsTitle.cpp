/*
 * Reads and writes the text of a settings heading, giving an empty string when there is no text
 * object.
 */
#include "framework/widgets/SettingsTitle.h"

#include "engine/ui/Text.h"

namespace framework {

std::string SettingsTitle::Label() const {
    const engine::Text* text = Text.Get();
    return text ? text->text : std::string();
}

void SettingsTitle::SetLabel(const std::string& label) {
    if (engine::Text* text = Text.Get()) text->text = label;
}

}  // namespace framework
