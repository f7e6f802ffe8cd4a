#pragma once

#include <map>
#include <string>

namespace framework {

// The interface language: the short code ("en", "fr", "cht", ...) that names the folder of the
// pictures with words in them, chosen from the device's system language.
class LocalizationManager {
public:
    static constexpr const char* DefaultLanguageCode = "en";

    // System language (as engine::Application::SystemLanguage() names it) → interface code.
    static const std::map<std::string, std::string>& LanguageMapping();
    // The code for the running device: its system language, and the native bridge's country and
    // language codes.
    static std::string GetCurrentLanguageExtension();
    // Chinese as written in Taiwan ("TW", "zh") is "cht" whatever the system language says;
    // otherwise the system language's code, "en" when it has none.
    static std::string LanguageExtensionFor(const std::string& systemLanguage,
                                            const std::string& country,
                                            const std::string& language);
    // Whether `code` is one of the interface codes.
    static bool IsSupportedLanguage(const std::string& code);
};

}  // namespace framework
