#pragma once

#include <string>
#include <string_view>

namespace framework {

// The country and language codes of a locale, in the form Android's Locale gives them: the
// language in lower case ("zh"), the country in upper case ("TW") or empty when the locale names
// none ("fr").
struct LocaleCodes {
    std::string country;
    std::string language;

    // From a POSIX or BCP-47 locale: "zh_TW.UTF-8", "pt-BR", "zh-Hant-TW", "es_419". The default
    // locales "C", "POSIX" and "" are "US" and "en"; so is a locale whose language part is not
    // two or three letters (logged).
    static LocaleCodes FromLocale(std::string_view locale);
    // From the first non-empty of LC_ALL, LC_MESSAGES and LANG (the order POSIX and the device
    // language use); "US" and "en" when none is set.
    static LocaleCodes FromEnvironment();
};

}  // namespace framework
