#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The English name of the language of a POSIX or BCP-47 locale ("fr_FR.UTF-8", "de-DE",
// "zh-Hant-TW"): "French", "German", "ChineseTraditional"... Chinese is "ChineseSimplified" or
// "ChineseTraditional" when the script or region tells which, else "Chinese". The language part
// is case-insensitive; encoding (".UTF-8") and modifier ("@euro") are ignored. "C", "POSIX" and
// "" are "English"; a language not in the table is "Unknown".
std::string LanguageNameFromLocale(std::string_view locale);

// The language the device is set to, as LanguageNameFromLocale names it: from the first non-empty
// of LC_ALL, LC_MESSAGES and LANG (the order POSIX uses), else from SDL's preferred locales (the
// only source on Android), else "English".
std::string DeviceLanguageName();
// The lower-case parts of "ll_RR" or "ll-Ssss-RR", without encoding (".UTF-8") or modifier
// ("@euro"); the first is the language, possibly empty.
std::vector<std::string> LocaleSubtags(std::string_view locale);
// The first non-empty of LC_ALL, LC_MESSAGES and LANG; empty when none is set.
std::string EnvironmentLocale();

}  // namespace engine
