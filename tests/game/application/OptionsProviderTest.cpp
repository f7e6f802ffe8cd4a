/*
 * Checks how settings are kept in a preferences file and how they read when entries are missing,
 * incomplete or unreadable. A setting is a pair of entries, its name followed by Value and by
 * Type, and both are needed for it to exist. The fixture offers the raw store next to the options
 * built on it, so a test can write through one and read through the other. The remaining tests use
 * static functions only: the language table and the text form of dates.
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

class OptionsTest : public ::testing::Test {
protected:
    // The order of these members matters. The log capture comes first, the directory must exist
    // before the store opens its file there, and the options use the store. Destruction runs in
    // reverse, so the directory outlives the store.
    testkit::LogCapture logs;
    testkit::TempDir dir;
    engine::Preferences store{dir.Path() / "prefs.json"};
    OptionsProvider options{store};
};

TEST_F(OptionsTest, FreshInstallationReadsTheDefaults) {
    EXPECT_EQ(0, options.LaunchCount());
    // "DefaultValue" means that nothing was chosen yet. It is not the same as "Default", the name
    // a start on an English device stores.
    EXPECT_EQ("DefaultValue", options.NumbersLanguage());
    EXPECT_TRUE(options.MusicEnabled());
    EXPECT_FALSE(options.MbRateWasShowed());
    for (int act = 1; act <= 20; ++act) EXPECT_FALSE(options.GetActTutorialShowed(act)) << act;
    // The two flags have opposite defaults: an unknown notice may be shown later, while an unknown
    // promotion counts as not shown.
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
    for (Case c :
         {Case{"IsMusicEnabled", "Boolean"}, Case{"LaunchCount", "Int"},
          Case{"NumbersLanguage", "String"}, Case{"Ratio", "Float"}, Case{"Letter", "Char"}}) {
        EXPECT_EQ(c.type, store.GetString(std::string(c.name) + "Type")) << c.name;
    }
    // The fallback -1 tells a missing entry from a stored false, which is kept as 0.
    EXPECT_EQ(0, store.GetInt("IsMusicEnabledValue", -1));
    EXPECT_EQ(5, store.GetInt("LaunchCountValue"));

    // Written through at once: a second store on the same file sees everything.
    engine::Preferences reread(dir.Path() / "prefs.json");
    OptionsProvider again(reread);
    EXPECT_FALSE(again.MusicEnabled());
    EXPECT_EQ(5, again.LaunchCount());
    EXPECT_EQ("Russian", again.NumbersLanguage());
    // The fallback is a whole number, so getting a Float or a Char back proves that both value and
    // type were read from the file.
    EXPECT_EQ(OptionValue(0.25f), again.GetValueOrDefault("Ratio", 0));
    EXPECT_EQ(OptionValue(u'Ж'), again.GetValueOrDefault("Letter", 0));
}

TEST_F(OptionsTest, HalfASettingReadsAsAbsentAndAWriteRestoresIt) {
    // Only the Value half is written. Without its Type the 9 is ignored and the count reads 0
    // until SetLaunchCount writes both halves.
    store.SetInt("LaunchCountValue", 9);
    EXPECT_EQ(0, options.LaunchCount());
    EXPECT_FALSE(options.ContainsPref("LaunchCount"));
    options.SetLaunchCount(3);
    EXPECT_TRUE(options.ContainsPref("LaunchCount"));
    EXPECT_EQ(3, options.LaunchCount());
}

TEST_F(OptionsTest, AnUnknownTypeNameIsLoggedAndYieldsTheDefault) {
    store.SetInt("LaunchCountValue", 9);
    // Both halves exist now, so it is the unknown type name that makes the reader give up the 9
    // and return 0.
    store.SetString("LaunchCountType", "Long");
    EXPECT_EQ(0, options.LaunchCount());
    EXPECT_EQ(1, logs.Count("GetValueOrDefault: typeName Long is not suported.",
                            engine::LogLevel::Error));
    store.SetString("LaunchCountType", "");
    EXPECT_EQ(0, options.LaunchCount());
}

TEST_F(OptionsTest, EmptyValuesAreIgnored) {
    // An OptionValue that holds nothing has no type to write, so the save must not create the
    // setting.
    options.Save("Nothing", OptionValue{});
    EXPECT_FALSE(options.ContainsPref("Nothing"));
}

TEST_F(OptionsTest, TutorialFlagsExistOnlyForActivitiesOneToTwenty) {
    // 21 and 0 lie just outside the two ends of the range. The key check below shows that the
    // write itself is ignored, not merely the later read.
    options.SetActTutorialShowed(21, true);
    options.SetActTutorialShowed(0, true);
    EXPECT_FALSE(options.GetActTutorialShowed(21));
    EXPECT_FALSE(options.GetActTutorialShowed(0));
    EXPECT_FALSE(store.HasKey("Act21TutorialShowedValue"));
    options.SetActTutorialShowed(20, true);
    EXPECT_TRUE(options.GetActTutorialShowed(20));
    EXPECT_EQ("Boolean", store.GetString("Act20TutorialShowedType"));
}

TEST_F(OptionsTest, FirstLaunchIsStoredOnTheFirstReadAndStaysTheSame) {
    EXPECT_FALSE(options.ContainsPref("FirstLaunch"));
    // This getter also writes: the first call stores the present time, and later calls return that
    // stored moment.
    framework::DateTime first = options.FirstLaunch();
    EXPECT_TRUE(options.ContainsPref("FirstLaunch"));
    EXPECT_EQ("DateTime", store.GetString("FirstLaunchType"));
    // The text form of a date holds whole seconds. The first call must already return a moment the
    // store can hold, or the two reads would differ by a fraction.
    EXPECT_EQ(first, options.FirstLaunch());
    auto now = std::chrono::system_clock::now();
    // Five seconds leave room for the dropped fraction and for a slow run.
    EXPECT_LT(std::chrono::abs(now - first), std::chrono::seconds(5));
}

TEST_F(OptionsTest, NoticeAndPromotionFlags) {
    options.ShowNotificationLater("news-7", false);
    options.MarkPromoAsShown("Puzzles");
    EXPECT_FALSE(options.IsShowNotificationLater("news-7"));
    EXPECT_TRUE(options.IsShowNotificationLater("news-8"));
    EXPECT_TRUE(options.IsPromoShown("Puzzles"));
    // The name becomes part of the key, Promotion + Puzzles + Value, so each promotion has its own
    // flag, with true kept as 1.
    EXPECT_EQ(1, store.GetInt("PromotionPuzzlesValue"));
}

TEST(LanguageTableTest, LookUpsByNameAndIndex) {
    // The two look-ups are not each other's inverse: index 7 gives Thai here, while
    // ChineseTraditional is found at position 7 below. The result of one must not be fed into the
    // other. Index 9 gives an empty name although the table has twelve entries.
    EXPECT_EQ("Thai", OptionsProvider::SoundsPathByIndex(7));
    EXPECT_EQ("Default", OptionsProvider::SoundsPathByIndex(0));
    EXPECT_EQ("", OptionsProvider::SoundsPathByIndex(9));
    EXPECT_EQ(7, OptionsProvider::IndexOfSoundsPath("ChineseTraditional"));
    EXPECT_EQ(-1, OptionsProvider::IndexOfSoundsPath("Portuguese"));
    EXPECT_EQ(12u, OptionsProvider::SoundsPaths().size());
}

TEST(DateTimeTextTest, WrittenTextsReadBackToTheSecond) {
    using namespace std::chrono;
    // Cut to whole seconds because the text has no fractions; with them the comparison at the end
    // would fail.
    auto now = time_point_cast<seconds>(system_clock::now());
    // From the first to the last year that is read, and a few moments between.
    for (const char* text : {"1678-01-01 00:00:00", "1970-01-01 00:00:00", "1999-12-31 23:59:59",
                             "2024-02-29 12:30:05", "2261-12-31 23:59:59"}) {
        SCOPED_TRACE(text);
        framework::DateTime value{};
        ASSERT_TRUE(OptionsProviderBase::ParseDateTime(text, value));
        EXPECT_EQ(text, OptionsProviderBase::FormatDateTime(value));
    }
    framework::DateTime back{};
    ASSERT_TRUE(OptionsProviderBase::ParseDateTime(OptionsProviderBase::FormatDateTime(now), back));
    EXPECT_EQ(now, back);
}

TEST(DateTimeTextTest, OnlyTheWholeWrittenFormInRangeIsRead) {
    // The groups are incomplete texts, extra characters at either end, wrong separators or digit
    // counts, signs, years out of range and fields out of range. 2100-02-29 is refused because a
    // century year is a leap year only when 400 divides it. The years 1678 to 2261 are the whole
    // years that a 64-bit count of nanoseconds around 1970 can hold, so 1677 and 2262 are refused
    // outright.
    for (const char* text : {"",
                             "not a date",
                             "0",
                             "2024",
                             "2024-03",
                             "2024-03-01",
                             "2024-03-01 12",
                             "2024-03-01 12:00",
                             "2024-03-01 12:00:00 ",
                             " 2024-03-01 12:00:00",
                             "2024-03-01 12:00:00junk",
                             "2024-03-01T12:00:00",
                             "2024/03/01 12:00:00",
                             "24-03-01 12:00:00",
                             "2024-3-1 12:00:00",
                             "+2024-03-01 12:00:00",
                             "-001-03-01 12:00:00",
                             "1677-12-31 23:59:59",
                             "2262-01-01 00:00:00",
                             "9999-12-31 23:59:59",
                             "99999-01-01 00:00:00",
                             "2024-00-10 12:00:00",
                             "2024-13-10 12:00:00",
                             "2024-01-00 12:00:00",
                             "2024-01-32 12:00:00",
                             "2023-02-29 12:00:00",
                             "2100-02-29 12:00:00",
                             "2024-04-31 12:00:00",
                             "2024-03-01 24:00:00",
                             "2024-03-01 12:60:00",
                             "2024-03-01 12:00:60",
                             "2024-03-01 1a:00:00"}) {
        SCOPED_TRACE(text);
        // The start value is neither zero nor a likely date, so a parser that clears or partly
        // fills its output before failing is noticed.
        framework::DateTime value{std::chrono::seconds(12345)};
        EXPECT_FALSE(OptionsProviderBase::ParseDateTime(text, value));
        EXPECT_EQ(std::chrono::seconds(12345), value.time_since_epoch()) << "left as it was";
    }
}

TEST_F(OptionsTest, AnUnreadableStoredDateTimeWarnsOnceAndReadsAsTheDefault) {
    // The type is valid, but the text stops after the month, so the failure comes from the date
    // parser and not from the type check.
    store.SetString("SeenValue", "2024-03");
    store.SetString("SeenType", "DateTime");
    // The result is the clock's zero moment held as a DateTime, although the call passes the plain
    // number 0 as its fallback.
    EXPECT_EQ(OptionValue(framework::DateTime{}), options.GetValueOrDefault("Seen", 0));
    EXPECT_EQ(1, logs.Count("'Seen' holds no readable date and time: '2024-03'",
                            engine::LogLevel::Warning))
        << logs.Dump();
    EXPECT_EQ(1, logs.Count("", engine::LogLevel::Warning));
}

}  // namespace
