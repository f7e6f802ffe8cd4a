/*
 * Splits a locale name into a country code and a language code. FromEnvironment passes the
 * environment's locale to FromLocale, and US with en is the answer when no language can be read.
 */
#include "framework/localization/LocaleCodes.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"

namespace framework {
namespace {

// The country comes first in the aggregate, then the language.
const LocaleCodes kDefaultCodes{"US", "en"};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Predicate>
bool All(const std::string& text, Predicate predicate) {
    for (char c : text) {
        if (!predicate(c)) return false;
    }
    return true;
}

// A region is two letters or, for areas such as Latin America ("419"), three digits; a four-letter
// subtag is a script.
bool IsRegion(const std::string& subtag) {
    return (subtag.size() == 2 && All(subtag, IsLetter)) ||
           (subtag.size() == 3 && All(subtag, IsDigit));
}

}  // namespace

LocaleCodes LocaleCodes::FromLocale(std::string_view locale) {
    const std::vector<std::string> subtags = engine::LocaleSubtags(locale);
    const std::string& language = subtags.front();
    // "c" and "posix" standing alone name no language but are ordinary settings, so they give the
    // defaults without the warning below.
    if (subtags.size() == 1 && (language.empty() || language == "c" || language == "posix")) {
        return kDefaultCodes;
    }
    if (language.size() < 2 || language.size() > 3 || !All(language, IsLetter)) {
        engine::Log::Warning("The locale '{0}' names no language; using US and en",
                             std::string(locale));
        return kDefaultCodes;
    }
    // The country stays empty when no region follows, so the defaults are not mixed into a
    // recognised language.
    LocaleCodes codes{"", language};
    for (size_t i = 1; i < subtags.size(); ++i) {
        // Subtags that are not regions are skipped and the first region ends the search: "zh",
        // "hant", "tw" gives TW, because "hant" has four letters. Digits pass through Upper
        // unchanged, so "419" stays "419".
        if (!IsRegion(subtags[i])) continue;
        for (char c : subtags[i]) codes.country += Upper(c);
        break;
    }
    return codes;
}

LocaleCodes LocaleCodes::FromEnvironment() {
    std::string locale = engine::EnvironmentLocale();
    return locale.empty() ? kDefaultCodes : FromLocale(locale);
}

}  // namespace framework
