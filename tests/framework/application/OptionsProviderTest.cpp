/*
 * Checks how the game's settings are kept in a JSON preferences file inside a temporary directory.
 * Each setting goes through OptionsProvider into two keys, its name followed by "Value" and by
 * "Type", and a read needs both. The tests work from two sides: through options as the game would,
 * and through store to look at the raw keys or to leave them incomplete. The last two tests need
 * no store and check the static language lookups and the text form of dates.
 */
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "framework/application/OptionsProviderBase.h"
#include "game/application/OptionsProvider.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

using framework::OptionsProviderBase;
using framework::OptionValue;
using game::OptionsProvider;

namespace {

// The order of the members matters: store opens a file in dir and options refers to store, so each
// is built after what it needs and destroyed before it.
class OptionsTest : public ::testing::Test {
protected:
    testkit::LogCapture logs;
    testkit::TempDir dir;
    engine::Preferences store{dir.Path() / "prefs.json"};
    OptionsProvider options{store};
};

TEST_F(OptionsTest, FreshInstallationReadsTheDefaults) {
    EXPECT_EQ(0, options.LaunchCount());
    EXPECT_EQ("DefaultValue", options.NumbersLanguage());
    EXPECT_TRUE(options.MusicEnabled());
    EXPECT_FALSE(options.MbRateWasShowed());
    for (int act = 1; act <= 20; ++act) EXPECT_FALSE(options.GetActTutorialShowed(act)) << act;
    // The two kinds of flag differ when nothing is stored: an unknown notice reads as true, an
    // unknown promotion as false.
    EXPECT_TRUE(options.IsShowNotificationLater("any-id"));
    EXPECT_FALSE(options.IsPromoShown("any-name"));
}

TEST_F(OptionsTest, EachSettingIsAValueAndATypeEntry) {
    options.SetMusicEnabled(false);
    options.SetLaunchCount(5);
    options.SetNumbersLanguage("Russian");
    options.Save("Ratio", 0.25f);
    options.Save("Letter", u'Ж');
    struct Case {
        const char* name;
        const char* type;
    };
    for (Case c : {Case{"IsMusicEnabled", "Boolean"}, Case{"LaunchCount", "Int"},
                   Case{"NumbersLanguage", "String"}, Case{"Ratio", "Float"},
                   Case{"Letter", "Char"}}) {
        EXPECT_EQ(c.type, store.GetString(std::string(c.name) + "Type")) << c.name;
    }
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(0, store.GetInt("IsMusicEnabledValue", -1));
    EXPECT_EQ(5, store.GetInt("LaunchCountValue"));

    // Written through at once: a second store on the same file sees everything.
    engine::Preferences reread(dir.Path() / "prefs.json");
    OptionsProvider again(reread);
    EXPECT_FALSE(again.MusicEnabled());
    EXPECT_EQ(5, again.LaunchCount());
    EXPECT_EQ("Russian", again.NumbersLanguage());
    // The fallback is an integer, so a float coming back shows that the stored type entry decides
    // the type, not the fallback.
    EXPECT_EQ(OptionValue(0.25f), again.GetValueOrDefault("Ratio", 0));
    EXPECT_EQ(OptionValue(u'Ж'), again.GetValueOrDefault("Letter", 0));
}

TEST_F(OptionsTest, HalfASettingReadsAsAbsentAndAWriteRestoresIt) {
    // Only the value half is written; without its type entry the 9 is not used and the launch
    // count reads as 0.
    store.SetInt("LaunchCountValue", 9);
    EXPECT_EQ(0, options.LaunchCount());
    EXPECT_FALSE(options.ContainsPref("LaunchCount"));
    options.SetLaunchCount(3);
    EXPECT_TRUE(options.ContainsPref("LaunchCount"));
    EXPECT_EQ(3, options.LaunchCount());
}

TEST_F(OptionsTest, AnUnknownTypeNameIsLoggedAndYieldsTheDefault) {
    store.SetInt("LaunchCountValue", 9);
    store.SetString("LaunchCountType", "Long");
    EXPECT_EQ(0, options.LaunchCount());
    EXPECT_EQ(1, logs.Count("GetValueOrDefault: typeName Long is not suported.",
                            engine::LogLevel::Error));
    // An empty type name yields the default as well.
    store.SetString("LaunchCountType", "");
    EXPECT_EQ(0, options.LaunchCount());
}

TEST_F(OptionsTest, EmptyValuesAreIgnored) {
    options.Save("Nothing", OptionValue{});
    EXPECT_FALSE(options.ContainsPref("Nothing"));
}

TEST_F(OptionsTest, TutorialFlagsExistOnlyForActivitiesOneToTwenty) {
    options.SetActTutorialShowed(21, true);
    options.SetActTutorialShowed(0, true);
    EXPECT_FALSE(options.GetActTutorialShowed(21));
    EXPECT_FALSE(options.GetActTutorialShowed(0));
    // Looks at the raw key, since a getter that refuses 21 would hide a value written by the
    // setter.
    EXPECT_FALSE(store.HasKey("Act21TutorialShowedValue"));
    options.SetActTutorialShowed(20, true);
    EXPECT_TRUE(options.GetActTutorialShowed(20));
    EXPECT_EQ("Boolean", store.GetString("Act20TutorialShowedType"));
}

TEST_F(OptionsTest, FirstLaunchIsStoredOnTheFirstReadAndStaysTheSame) {
    EXPECT_FALSE(options.ContainsPref("FirstLaunch"));
    // Reading is what stores the date, so the check that it is absent has to come before this
    // call.
    framework::DateTime first = options.FirstLaunch();
    EXPECT_TRUE(options.ContainsPref("FirstLaunch"));
    EXPECT_EQ("DateTime", store.GetString("FirstLaunchType"));
    // The first read returns the new date and the second the stored text parsed back. They are
    // equal only if the first result carries no finer fraction than the text keeps.
    EXPECT_EQ(first, options.FirstLaunch());
    auto now = std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(now - first), std::chrono::seconds(5));
}

TEST_F(OptionsTest, NoticeAndPromotionFlags) {
    // False has to be stored explicitly because an absent entry reads as true; the id is part of
    // the key, so news-8 is unaffected.
    options.ShowNotificationLater("news-7", false);
    options.MarkPromoAsShown("Puzzles");
    EXPECT_FALSE(options.IsShowNotificationLater("news-7"));
    EXPECT_TRUE(options.IsShowNotificationLater("news-8"));
    EXPECT_TRUE(options.IsPromoShown("Puzzles"));
    EXPECT_EQ(1, store.GetInt("PromotionPuzzlesValue"));
}

TEST(LanguageTableTest, LookUpsByNameAndIndex) {
    EXPECT_EQ("Thai", OptionsProvider::SoundsPathByIndex(7));
    EXPECT_EQ("Default", OptionsProvider::SoundsPathByIndex(0));
    EXPECT_EQ("", OptionsProvider::SoundsPathByIndex(9));
    // The two lookups are not inverses of each other: index 7 gives Thai, while ChineseTraditional
    // gives 7. A miss is an empty string in one and -1 in the other.
    EXPECT_EQ(7, OptionsProvider::IndexOfSoundsPath("ChineseTraditional"));
    EXPECT_EQ(-1, OptionsProvider::IndexOfSoundsPath("Portuguese"));
    EXPECT_EQ(12u, OptionsProvider::SoundsPaths().size());
}

TEST(DateTimeTextTest, RoundTripsToTheSecond) {
    // The text keeps whole seconds, so the fraction is cut off first; otherwise the parsed value
    // could not equal the original.
    auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    framework::DateTime back{};
    ASSERT_TRUE(OptionsProviderBase::ParseDateTime(OptionsProviderBase::FormatDateTime(now), back));
    EXPECT_EQ(now, back);
    EXPECT_FALSE(OptionsProviderBase::ParseDateTime("not a date", back));
}

}  // namespace
