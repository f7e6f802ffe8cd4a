/*
 * Checks how a locale string becomes a language name and how the device's language is picked from
 * the environment. The string tests are tables that ExpectNames runs through
 * LanguageNameFromLocale. The device test changes variables of the whole process, so its fixture
 * saves them first and restores them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"
#include "testkit/LogCapture.h"

using engine::DeviceLanguageName;
using engine::LanguageNameFromLocale;

namespace {

struct LocaleCase {
    const char* locale;
    const char* name;
};

// A failed expectation does not stop the loop, so one run reports all bad rows; the added locale
// tells them apart.
void ExpectNames(std::initializer_list<LocaleCase> cases) {
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(c.name, LanguageNameFromLocale(c.locale)) << "locale '" << c.locale << "'";
    }
}

// The part before the first '_', '-', '.' or '@' decides, in either case. Cutting codes to two
// letters would break fil_PH, and the older code iw must give the same name as he.
TEST(LanguageNameFromLocaleTest, NamesTheLanguageWhateverTheLocaleForm) {
    ExpectNames({
        {"fr_FR.UTF-8", "French"},
        {"fr", "French"},
        {"FR_fr", "French"},
        {"fr_FR@euro", "French"},
        {"fr_CA.ISO-8859-1@euro", "French"},
        {"de-DE", "German"},
        {"de_AT", "German"},
        {"en_US.UTF-8", "English"},
        {"en-GB", "English"},
        {"it_IT", "Italian"},
        {"es_ES.UTF-8", "Spanish"},
        {"es-419", "Spanish"},
        {"ru_RU.KOI8-R", "Russian"},
        {"ko_KR.eucKR", "Korean"},
        {"th_TH", "Thai"},
        {"ja_JP.eucJP", "Japanese"},
        {"pt_BR", "Portuguese"},
        {"pt-PT", "Portuguese"},
        {"nl_BE", "Dutch"},
        {"pl_PL", "Polish"},
        {"tr_TR", "Turkish"},
        {"ar_EG", "Arabic"},
        {"sr_RS@latin", "Serbian"},
        {"sr@latin", "Serbian"},
        {"en@quot", "English"},
        {"nb_NO", "Norwegian"},
        {"iw_IL", "Hebrew"},
        {"he_IL", "Hebrew"},
        {"in_ID", "Indonesian"},
        {"fil_PH", "Filipino"},
        {"uk_UA.UTF-8", "Ukrainian"},
        {"vi_VN", "Vietnamese"},
    });
}

// A script outranks the region: zh_HK is traditional, but zh-Hans-HK is simplified. With neither,
// the name stays plain Chinese. The hyphen in Big5-HKSCS belongs to the encoding, not to a script.
TEST(LanguageNameFromLocaleTest, ChineseFollowsTheScriptThenTheRegion) {
    ExpectNames({
        {"zh", "Chinese"},
        {"zh.UTF-8", "Chinese"},
        {"zh_CN.GB18030", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_Hans_CN", "ChineseSimplified"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_tw.UTF-8", "ChineseTraditional"},
        {"zh_HK.Big5-HKSCS", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh-Hant-TW", "ChineseTraditional"},
        {"ZH-HANT", "ChineseTraditional"},
        {"zh-Hant-CN", "ChineseTraditional"},
    });
}

// Codes must match whole, so f is not taken for fr. C is a default with or without an encoding,
// but C_FR is unknown.
TEST(LanguageNameFromLocaleTest, DefaultLocalesAreEnglishAndTheRestUnknown) {
    ExpectNames({
        {"", "English"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"xx_XX", "Unknown"},
        {"klingon", "Unknown"},
        {"f", "Unknown"},
        {"12_34", "Unknown"},
        {"_FR", "Unknown"},
        {"C_FR", "Unknown"},
        {"e1_US", "Unknown"},
    });
}

// A variable that a case sets has to be listed here, or its value leaks into later tests.
constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// Puts the locale variables back as they were; nullptr unsets one.
class DeviceLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* variable : kLocaleVariables) {
            const char* value = std::getenv(variable);
            // Copied, since a later setenv may invalidate the pointer from getenv. The optional
            // keeps unset apart from empty.
            saved_[variable] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    void TearDown() override {
        for (const auto& [variable, value] : saved_)
            Set(variable.c_str(), value ? value->c_str() : nullptr);
    }
    static void Set(const char* variable, const char* value) {
        if (value != nullptr) {
            // The 1 replaces an inherited value, which could otherwise decide the result.
            setenv(variable, value, 1);
        } else {
            unsetenv(variable);
        }
    }

    testkit::LogCapture log_;

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// The first POSIX variable that is neither unset nor empty decides: LC_MESSAGES=C beats a French
// LANG and gives English. The rows expect different answers in one process, so DeviceLanguageName
// must not cache its first one.
TEST_F(DeviceLanguageTest, FollowsThePosixOrderThenSdl) {
    struct Case {
        const char* why;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"LC_ALL wins", "fr_FR.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8", nullptr, "French"},
        {"LC_ALL over LANG", "zh_TW.UTF-8", nullptr, "en_US.UTF-8", nullptr, "ChineseTraditional"},
        {"an empty LC_ALL counts as unset", "", "de_DE.UTF-8", "it_IT.UTF-8", nullptr, "German"},
        {"LANG alone", nullptr, nullptr, "ja_JP.UTF-8", nullptr, "Japanese"},
        {"C is a choice too", nullptr, "C", "fr_FR.UTF-8", nullptr, "English"},
        // On Linux SDL reads LANGUAGE, which POSIX does not look at.
        {"SDL when no POSIX variable is set", nullptr, nullptr, nullptr, "it_IT", "Italian"},
        {"nothing set anywhere", nullptr, nullptr, nullptr, nullptr, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each row sets all four, with nullptr unsetting, so nothing carries over from the row
        // before or from the machine.
        Set("LC_ALL", c.lcAll);
        Set("LC_MESSAGES", c.lcMessages);
        Set("LANG", c.lang);
        Set("LANGUAGE", c.language);
        EXPECT_EQ(c.expected, DeviceLanguageName()) << log_.Dump();
    }
}

}  // namespace
