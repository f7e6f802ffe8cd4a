/*
 * Turns the device's locale into the English name of a language, such as "German" for
 * "de_DE.UTF-8". Control runs from DeviceLanguageName through the search for a locale (environment
 * variables, then SDL) to LanguageNameFromLocale, which splits the text into lower-case subtags
 * and looks the first one up in a table. Chinese alone is told apart further, by script and
 * region. Nothing is cached, so each call reads the environment again.
 */
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Language {
    std::string_view code;
    std::string_view name;
};

// ISO 639 codes as locales carry them; "iw", "in" and "tl" are the older codes Android still uses.
constexpr Language kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bn", "Bengali"},    {"bs", "Bosnian"},    {"ca", "Catalan"},    {"cs", "Czech"},
    {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},
    {"fi", "Finnish"},    {"fil", "Filipino"},  {"fo", "Faroese"},    {"fr", "French"},
    {"ga", "Irish"},      {"gl", "Galician"},   {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"in", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},
    {"ka", "Georgian"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"mk", "Macedonian"}, {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "Serbian"},    {"sv", "Swedish"},    {"sw", "Swahili"},    {"ta", "Tamil"},
    {"th", "Thai"},       {"tl", "Filipino"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"ur", "Urdu"},       {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// Touches ASCII letters alone, so the result does not hang on the process's C locale as
// std::tolower's does.
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

bool HasSubtag(const std::vector<std::string>& subtags,
               std::initializer_list<std::string_view> wanted) {
    // Subtag 0 is the language itself, so the search starts behind it; `wanted` must be lower
    // case, as LocaleSubtags leaves the subtags.
    for (size_t i = 1; i < subtags.size(); ++i) {
        for (std::string_view tag : wanted) {
            if (subtags[i] == tag) return true;
        }
    }
    return false;
}

std::string ChineseName(const std::vector<std::string>& subtags) {
    // The script is the surer sign: "zh-Hans-HK" is simplified Chinese as used in Hong Kong.
    if (HasSubtag(subtags, {"hans"})) return "ChineseSimplified";
    if (HasSubtag(subtags, {"hant"})) return "ChineseTraditional";
    // Regions count only once no script was found: "zh_TW" gives ChineseTraditional, while plain
    // "zh" or an unlisted region falls through to "Chinese".
    if (HasSubtag(subtags, {"cn", "sg", "my"})) return "ChineseSimplified";
    if (HasSubtag(subtags, {"tw", "hk", "mo"})) return "ChineseTraditional";
    return "Chinese";
}

struct LocaleSource {
    std::string from;
    std::string locale;
};

std::optional<std::string> FirstSdlPreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return std::nullopt;
    std::optional<std::string> first;
    // The list ends with an entry without a language.
    if (locales[0].language != nullptr) {
        // Copied into a string of our own, because the list and its texts are gone after SDL_free.
        first = locales[0].language;
        if (locales[0].country != nullptr) *first += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return first;
}

// The first non-empty of LC_ALL, LC_MESSAGES and LANG, with the variable's name.
std::optional<LocaleSource> FindEnvironmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return LocaleSource{variable, value};
    }
    return std::nullopt;
}

std::optional<LocaleSource> FindDeviceLocale() {
    // The environment wins, so a locale set for one run overrides what SDL reports; SDL is asked
    // only when all three variables are unset or empty.
    if (std::optional<LocaleSource> fromEnvironment = FindEnvironmentLocale())
        return fromEnvironment;
    if (std::optional<std::string> locale = FirstSdlPreferredLocale()) {
        return LocaleSource{"SDL's preferred locales", *locale};
    }
    return std::nullopt;
}

}  // namespace

// Cuts off the encoding and modifier, then splits at either separator: "zh-Hant_TW.UTF-8" gives
// {"zh", "hant", "tw"}. The result holds at least one entry, possibly empty, so callers may use
// front() unchecked.
std::vector<std::string> LocaleSubtags(std::string_view locale) {
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> subtags(1);
    for (char c : base) {
        if (c == '_' || c == '-') {
            subtags.emplace_back();
        } else {
            subtags.back() += ToLower(c);
        }
    }
    return subtags;
}

std::string EnvironmentLocale() {
    std::optional<LocaleSource> source = FindEnvironmentLocale();
    return source ? source->locale : std::string();
}

std::string LanguageNameFromLocale(std::string_view locale) {
    const std::vector<std::string> subtags = LocaleSubtags(locale);
    const std::string& language = subtags.front();
    // Nothing before the first separator means no language was chosen: the default locale.
    if (subtags.size() == 1 && (language.empty() || language == "c" || language == "posix")) {
        // Reached by "", "C" and "C.UTF-8"; "_US" has two subtags and ends as "Unknown" instead.
        return "English";
    }
    if (language.size() < 2 || language.size() > 3) return "Unknown";
    for (char c : language) {
        if (!IsLowerLetter(c)) return "Unknown";
    }
    // Taken before the table, whose plain "Chinese" would lose the script and region.
    if (language == "zh") return ChineseName(subtags);
    for (const Language& known : kLanguages) {
        if (known.code == language) return std::string(known.name);
    }
    return "Unknown";
}

std::string DeviceLanguageName() {
    const std::optional<LocaleSource> source = FindDeviceLocale();
    // No locale at all counts as English, but a locale with an unlisted language gives "Unknown";
    // callers must expect both.
    if (!source) {
        Log::Info("The device names no locale; using English");
        return "English";
    }
    std::string name = LanguageNameFromLocale(source->locale);
    Log::Info("Device language {0}, from {1} '{2}'", name, source->from, source->locale);
    return name;
}

}  // namespace engine
