/*
 * Reports the language in use: the system's or the selected one.
 */
#include "framework/localization/AppLocalizer.h"

#include "engine/platform/Application.h"

namespace framework {

std::string AppLocalizer::GetCurrentLanguage() const {
    return SystemLanguage ? engine::Application::SystemLanguage() : SelectedLanguage;
}

bool AppLocalizer::IsDefaultValues() const {
    // Following the system language does not count as default, even if both name the same
    // language.
    return !SystemLanguage && SelectedLanguage == DefaultLocalizationName;
}

}  // namespace framework
