// Locale variables are whatever the user's session sets. Input: up to three values separated by
// NUL bytes, for LC_ALL, LC_MESSAGES and LANG. Every value must give a language name and codes
// in their documented forms that agree with each other, and the environment must be read in
// the POSIX order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/localization/LocaleCodes.h"

using engine::LanguageNameFromLocale;
using framework::LocaleCodes;

namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class Predicate>
bool All(const std::string& text, Predicate predicate) {
    for (char c : text) {
        if (!predicate(c)) return false;
    }
    return true;
}

// The names the language table gives, and the three answers outside it.
bool IsLanguageName(const std::string& name) {
    static const std::string names =
        " Afrikaans Arabic Belarusian Bulgarian Bengali Bosnian Catalan Czech Danish German Greek"
        " English Spanish Estonian Basque Persian Finnish Filipino Faroese French Irish Galician"
        " Hebrew Hindi Croatian Hungarian Indonesian Icelandic Italian Japanese Georgian Korean"
        " Lithuanian Latvian Macedonian Malay Norwegian Dutch Polish Portuguese Romanian Russian"
        " Slovak Slovenian Serbian Swedish Swahili Tamil Thai Turkish Ukrainian Urdu Vietnamese"
        " Chinese ChineseSimplified ChineseTraditional Unknown ";
    return !name.empty() && name.find(' ') == std::string::npos &&
           names.find(" " + name + " ") != std::string::npos;
}

// The name with the script or region that only Chinese reads dropped.
std::string WithoutVariant(const std::string& name) {
    return name.rfind("Chinese", 0) == 0 ? "Chinese" : name;
}

void CheckOne(std::string_view locale) {
    const std::vector<std::string> subtags = engine::LocaleSubtags(locale);
    if (subtags.empty()) std::abort();
    for (const std::string& subtag : subtags) {
        if (subtag.find_first_of("_-.@") != std::string::npos) std::abort();
        for (char c : subtag) {
            if (IsUpper(c)) std::abort();
        }
    }

    const std::string name = LanguageNameFromLocale(locale);
    if (!IsLanguageName(name)) std::abort();

    const LocaleCodes codes = LocaleCodes::FromLocale(locale);
    const size_t length = codes.language.size();
    if (length < 2 || length > 3 || !All(codes.language, IsLower)) std::abort();
    const bool region = (codes.country.size() == 2 && All(codes.country, IsUpper)) ||
                        (codes.country.size() == 3 && All(codes.country, IsDigit));
    if (!codes.country.empty() && !region) std::abort();

    // The codes name the same language, unless the locale named none and both fell back.
    const std::string named = LanguageNameFromLocale(codes.language);
    const bool fellBack = codes.language == "en" && codes.country == "US";
    if (WithoutVariant(name) != named && !(name == "Unknown" && fellBack)) std::abort();
}

// Each of the three variables is set to its part or unset when the part is empty.
void CheckEnvironment(const std::vector<std::string>& values) {
    static const char* const variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string first;
    for (size_t i = 0; i < 3; ++i) {
        const std::string value = i < values.size() ? values[i] : std::string();
        if (value.empty()) {
            ::unsetenv(variables[i]);
        } else {
            ::setenv(variables[i], value.c_str(), 1);
            if (first.empty()) first = value;
        }
    }
    if (engine::EnvironmentLocale() != first) std::abort();
    const LocaleCodes codes = LocaleCodes::FromEnvironment();
    const LocaleCodes expected = LocaleCodes::FromLocale(first);  // "" is the default locale
    if (codes.language != expected.language || codes.country != expected.country) std::abort();
    if (!first.empty() && engine::DeviceLanguageName() != LanguageNameFromLocale(first)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> values;
    for (size_t start = 0; values.size() < 3;) {
        const size_t end = std::min(input.find('\0', start), input.size());
        values.emplace_back(input.substr(start, end - start));
        if (end == input.size()) break;
        start = end + 1;
    }
    CheckOne(input);
    for (const std::string& value : values) CheckOne(value);
    CheckEnvironment(values);
    return 0;
}
