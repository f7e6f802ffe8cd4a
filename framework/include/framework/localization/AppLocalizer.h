#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace framework {

// The application's language for per-language values (BehaviourLockalizer): the device's, or one
// chosen in the scene. Sits on the application object.
class AppLocalizer : public engine::MonoBehaviour {
public:
    static constexpr const char* DefaultLocalizationName = "Default";

    // The system languages the scenes carry values for; a note for whoever edits them.
    std::vector<std::string> SupportedLanguages;
    // Follow the device's system language.
    bool SystemLanguage = true;
    // Used when SystemLanguage is off: a system-language name ("German"), or "Default" for every
    // lockalizer's default value.
    std::string SelectedLanguage = DefaultLocalizationName;

    // A system-language name, as engine::Application::SystemLanguage() gives them.
    std::string GetCurrentLanguage() const;
    // Whether every lockalizer should write its default value.
    bool IsDefaultValues() const;
};

}  // namespace framework
