/*
 * Chooses the short code that names the interface language. The native plugin supplies country and
 * language, the engine supplies the system language's name, and LanguageExtensionFor decides from
 * those three strings alone. The mapping table is shared with IsSupportedLanguage.
 */
#include "framework/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/native/NativePluginFactory.h"

namespace framework {

const std::map<std::string, std::string>& LocalizationManager::LanguageMapping() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<std::string, std::string> mapping{
        {"English", "en"},
        {"Chinese", "cht"},
        {"ChineseSimplified", "cht"},
        {"ChineseTraditional", "cht"},
        {"German", "de"},
        {"French", "fr"},
        {"Italian", "it"},
        {"Japanese", "jp"},
        {"Korean", "ko"},
        {"Spanish", "es"},
        {"Russian", "ru"},
    };
    return mapping;
}

std::string LocalizationManager::GetCurrentLanguageExtension() {
    NativePluginFactory factory;
    INativePlugin& bridge = factory.GetNativePlugin();
    // Both strings are copied, so they do not depend on the factory, which is gone when this
    // method returns.
    const std::string country = bridge.Country();
    const std::string language = bridge.Language();
    return LanguageExtensionFor(engine::Application::SystemLanguage(), country, language);
}

std::string LocalizationManager::LanguageExtensionFor(const std::string& systemLanguage,
                                                      const std::string& country,
                                                      const std::string& language) {
    // Comes before the table, so it overrides the system language: "English" with TW and zh gives
    // "cht", not "en". The match is exact, including case.
    if (country == "TW" && language == "zh") return "cht";
    const auto& mapping = LanguageMapping();
    auto found = mapping.find(systemLanguage);
    if (found != mapping.end()) return found->second;
    engine::Log::Info("No interface language for the system language '{0}'; using {1}",
                      systemLanguage, DefaultLanguageCode);
    return DefaultLanguageCode;
}

// Searches the codes, not the names: "en" is supported, "English" is not. Several names may share
// a code, as with "cht", so the table cannot be looked up by key here.
bool LocalizationManager::IsSupportedLanguage(const std::string& code) {
    for (const auto& [language, mappedCode] : LanguageMapping()) {
        if (mappedCode == code) return true;
    }
    return false;
}

}  // namespace framework
