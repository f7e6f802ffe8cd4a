/*
 * Turns a locale name into a lower-case language and an upper-case country. FromEnvironment picks
 * the name; FromLocale splits it into subtags, checks the first as the language and takes the
 * first later one that looks like a region. Names without a usable language give US and en.
 */
#include "framework/LocaleCodes.h"

#include <cstdlib>
#include <vector>

#include "engine/Log.h"

namespace framework {
namespace {

const LocaleCodes kDefaultCodes{"US", "en"};

// ASCII only, unlike isalpha, so neither the process locale nor a negative char matters.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True for an empty text, so callers check the length too.
template <class Predicate>
bool All(const std::string& text, Predicate predicate) {
    for (char c : text) {
        if (!predicate(c)) return false;
    }
    return true;
}

// The parts of "ll_RR" or "ll-Ssss-RR"; the encoding (".UTF-8") and modifier ("@euro") say
// nothing about language or country.
std::vector<std::string> Subtags(std::string_view locale) {
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    // Starts with one empty part, so front() is valid even for an empty locale.
    std::vector<std::string> subtags(1);
    for (char c : base) {
        if (c == '_' || c == '-') {
            subtags.emplace_back();
        } else {
            subtags.back() += c;
        }
    }
    return subtags;
}

// A region is two letters or, for areas such as Latin America ("419"), three digits; a four-letter
// subtag is a script.
bool IsRegion(const std::string& subtag) {
    return (subtag.size() == 2 && All(subtag, IsLetter)) ||
           (subtag.size() == 3 && All(subtag, IsDigit));
}

}  // namespace

LocaleCodes LocaleCodes::FromLocale(std::string_view locale) {
    const std::vector<std::string> subtags = Subtags(locale);
    std::string language;
    for (char c : subtags.front()) language += Lower(c);
    // These are ordinary settings, so they get the defaults without the warning below.
    if (subtags.size() == 1 && (language.empty() || language == "c" || language == "posix")) {
        return kDefaultCodes;
    }
    if (language.size() < 2 || language.size() > 3 || !All(language, IsLetter)) {
        engine::Log::Warning("The locale '{0}' names no language; using US and en",
                             std::string(locale));
        return kDefaultCodes;
    }
    LocaleCodes codes{"", language};
    for (size_t i = 1; i < subtags.size(); ++i) {
        // In "zh-Hant-TW" the script "Hant" is skipped and TW becomes the country; a bare "fr"
        // leaves the country empty.
        if (!IsRegion(subtags[i])) continue;
        for (char c : subtags[i]) codes.country += Upper(c);
        break;
    }
    return codes;
}

LocaleCodes LocaleCodes::FromEnvironment() {
    // POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG; an empty variable
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return FromLocale(value);
    }
    return kDefaultCodes;
}

}  // namespace framework
