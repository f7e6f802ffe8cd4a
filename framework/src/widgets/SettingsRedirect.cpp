/*
 * Gives a settings row its label and hands its TargetPage to the navigation button. The copy is
 * made in Start, so TargetPage has to be set before then.
 */
#include "framework/widgets/SettingsRedirect.h"

#include "engine/ui/Text.h"
#include "framework/buttons/UIButtonNavigateTo.h"

namespace framework {

std::string SettingsRedirect::Label() const {
    const engine::Text* text = Text.Get();
    return text ? text->text : std::string();
}

void SettingsRedirect::SetLabel(const std::string& label) {
    if (engine::Text* text = Text.Get()) text->text = label;
}

void SettingsRedirect::Start() {
    if (UIButtonNavigateTo* button = ButtonNavigateTo.Get()) button->TargetPage = TargetPage;
}

}  // namespace framework
