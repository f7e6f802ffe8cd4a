/*
 * Checks the native plugin that NativePluginFactory hands out on the desktop: the log line left by
 * a request, the warnings for builds without a store and for malformed app ids, the country and
 * language read from the locale variables, and the free space of the data folder. Every test
 * builds its own TestEngine and judges the plugin by its return values, its log or both. Where one
 * engine serves several requests, the log is cleared in between so that counts belong to the
 * latest step. Tests that depend on a build name create a scene and start a BareApplication before
 * they ask the factory for the plugin.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/application/BareApplication.h"
#include "framework/localization/LocaleEnvironment.h"
#include "framework/native/EditorNativePlugin.h"
#include "framework/native/NativePluginFactory.h"
#include "framework/native/StorageSpace.h"
#include "testkit/TestEngine.h"

using engine::LogLevel;
using framework::INativePlugin;

namespace {

// One call on the plugin, with the name that labels its failures and the exact line it should log.
// The store page test leaves `logged` empty because it compares only warnings.
struct Request {
    const char* name;
    std::function<void(INativePlugin&)> call;
    std::string logged;
};

// Built on the first call and then kept, so the returned reference stays valid for the whole loop.
// The expected lines share one pattern: class, dot, method, then the arguments in parentheses if
// there are any.
const std::vector<Request>& EveryRequest() {
    static const std::vector<Request> requests{
        {"Vibrate", [](INativePlugin& b) { b.Vibrate(250); }, "EditorNativePlugin.Vibrate(250)"},
        {"RateThisApp", [](INativePlugin& b) { b.RateThisApp(); },
         "EditorNativePlugin.RateThisApp"},
        {"OpenAppPage", [](INativePlugin& b) { b.OpenAppPage(); },
         "EditorNativePlugin.OpenAppPage"},
        {"RunOtherApp", [](INativePlugin& b) { b.RunOtherApp("org.example.hares"); },
         "EditorNativePlugin.RunOtherApp(org.example.hares)"},
        {"ShowOtherApp", [](INativePlugin& b) { b.ShowOtherApp("EXAMPLE0042"); },
         "EditorNativePlugin.ShowOtherApp(EXAMPLE0042)"},
        {"ShowPublisherApps", [](INativePlugin& b) { b.ShowPublisherApps(); },
         "EditorNativePlugin.ShowPublisherApps"},
        {"ShowPublisherApps(name)", [](INativePlugin& b) { b.ShowPublisherApps("Example Makers"); },
         "EditorNativePlugin.ShowPublisherApps(Example Makers)"},
        {"CountInstalledApps",
         [](INativePlugin& b) {
             // Two ids are passed so that the expected line also fixes how a list is joined: with
             // a comma and a space. A failure here happens inside the request, where the caller's
             // trace names it.
             EXPECT_EQ(0u, b.CountInstalledApps({"org.example.one", "org.example.two"}));
         },
         "EditorNativePlugin.CountInstalledApps(org.example.one, org.example.two)"},
        {"IsAppInstalled",
         [](INativePlugin& b) { EXPECT_FALSE(b.IsAppInstalled("org.example.one")); },
         "EditorNativePlugin.IsAppInstalled(org.example.one)"},
        {"Country", [](INativePlugin& b) { b.Country(); }, "EditorNativePlugin.Country"},
        {"Language", [](INativePlugin& b) { b.Language(); }, "EditorNativePlugin.Language"},
        {"FreeSpace", [](INativePlugin& b) { b.FreeSpace(); }, "EditorNativePlugin.FreeSpace"},
    };
    return requests;
}

TEST(NativePluginTest, DesktopBridgeLogsEachRequestByNameAndNothingElse) {
    // Country and Language log a warning when the locale names no language. A well-formed locale
    // keeps the machine's own settings from adding a second line to those two requests.
    LocaleEnvironment locale(nullptr, nullptr, "en_GB.UTF-8");
    testkit::TestEngine engine;
    engine.MakeScene();
    BareApplication::Start("googlePlayFull");
    framework::NativePluginFactory factory;
    INativePlugin& bridge = factory.GetNativePlugin();
    // The expected lines start with this class's name, so going on with another plugin would only
    // produce a failure for each request.
    ASSERT_NE(nullptr, dynamic_cast<framework::EditorNativePlugin*>(&bridge));
    for (const Request& request : EveryRequest()) {
        SCOPED_TRACE(request.name);
        // Lines from starting the application, or from the request before, would otherwise break
        // the count of one.
        engine.Logs().Clear();
        request.call(bridge);
        // An assertion rather than an expectation, because the next two checks read element 0. The
        // count also rules out a warning beside the info line.
        ASSERT_EQ(1u, engine.Logs().Lines().size()) << engine.Logs().Dump();
        EXPECT_EQ(LogLevel::Info, engine.Logs().Lines()[0].level);
        EXPECT_EQ(request.logged, engine.Logs().Lines()[0].text);
    }
}

// Asks for three store pages under nine build names, six of which have a store. Names must match
// exactly, case included: "googlePlayFull" has a store, "googleplayfull" has none.
TEST(NativePluginTest, StorePageRequestsWarnWhenTheBuildHasNoStore) {
    struct Case {
        const char* build;
        bool hasStore;
    };
    const Case cases[] = {
        {"googlePlayFull", true},    {"nookFull", true},        {"amazonFull", true},
        {"amazonUnderground", true}, {"samsungFull", true},     {"fuhuFull", true},
        {"GooglePlay", false},       {"googleplayfull", false}, {"", false},
    };
    const std::vector<Request> storeRequests{
        {"RateThisApp", [](INativePlugin& b) { b.RateThisApp(); }, {}},
        {"OpenAppPage", [](INativePlugin& b) { b.OpenAppPage(); }, {}},
        {"ShowOtherApp", [](INativePlugin& b) { b.ShowOtherApp("org.example.hares"); }, {}},
    };
    for (const Case& c : cases) {
        testkit::TestEngine engine;
        engine.MakeScene();
        BareApplication::Start(c.build);
        for (const Request& request : storeRequests) {
            SCOPED_TRACE(std::string(c.build) + " " + request.name);
            engine.Logs().Clear();
            // The temporary factory lives until the end of this statement, so the reference it
            // returns can be used for the call but must not be kept beyond it.
            request.call(framework::NativePluginFactory().GetNativePlugin());
            const std::string warning =
                "No store opens pages for the build '" + std::string(c.build) + "'";
            EXPECT_EQ(c.hasStore ? 0 : 1, engine.Logs().Count(warning, LogLevel::Warning))
                << engine.Logs().Dump();
            // Counts warnings whatever they say: a build with a store must log none, and one
            // without must log none besides the one checked above.
            EXPECT_EQ(c.hasStore ? 0 : 1, engine.Logs().Count("", LogLevel::Warning));
        }
    }
}

// Neither a scene nor an application is made here, so the build name reads as empty and the
// request ends in the same warning as for a build named "".
TEST(NativePluginTest, WithoutAnApplicationStorePagesWarnInsteadOfFailing) {
    testkit::TestEngine engine;
    framework::NativePluginFactory().GetNativePlugin().RateThisApp();
    EXPECT_EQ(1, engine.Logs().Count("No store opens pages for the build ''", LogLevel::Warning));
}

// Passes each id to the three methods that take a single one. Each of them must report a bad id
// itself, since a caller may use any one of them alone.
TEST(NativePluginTest, AppIdsThatCannotBeStoreIdsAreReported) {
    struct Case {
        std::string id;
        bool safe;
    };
    // The 255 and 256 character ids fix the longest accepted length from both sides. The accepted
    // ids use letters, digits, dots, an underscore and a hyphen; the others are empty, too long or
    // hold some other character, such as a space, a slash, a line break or a byte outside ASCII.
    const Case cases[] = {
        {"org.example.counting", true},
        {"EXAMPLE0042", true},
        {"org.example.app_2-free", true},
        {std::string(255, 'a'), true},
        {"", false},
        {std::string(256, 'a'), false},
        {"org.example app", false},
        {"org.example;reboot", false},
        {"$(reboot)", false},
        {"../../data", false},
        {"org.example\napp", false},
        {"org.exampl\xc3\xa9", false},
    };
    testkit::TestEngine engine;
    engine.MakeScene();
    BareApplication::Start("googlePlayFull");
    framework::NativePluginFactory factory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine.Logs().Clear();
        factory.GetNativePlugin().IsAppInstalled(c.id);
        factory.GetNativePlugin().RunOtherApp(c.id);
        factory.GetNativePlugin().ShowOtherApp(c.id);
        // Three calls give three warnings for a bad id. Filtering by text and level leaves out the
        // info lines that the requests log as well.
        EXPECT_EQ(c.safe ? 0 : 3, engine.Logs().Count("is not a store id", LogLevel::Warning))
            << engine.Logs().Dump();
    }
}

TEST(NativePluginTest, CountryAndLanguageComeFromTheLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* country;
        const char* language;
    };
    // The first rows cover the spelling: '_' and '-' both separate, what follows '.' or '@' is
    // dropped, and case is normalised, so "FR_ca" gives "fr" and "CA". In "zh-Hant-TW" the script
    // in the middle is skipped. A region may be digits, as in "es_419", or absent, which leaves
    // the country empty.
    const Case cases[] = {
        {nullptr, nullptr, "zh_TW.UTF-8", "TW", "zh"},
        {nullptr, nullptr, "zh-Hant-TW", "TW", "zh"},
        {nullptr, nullptr, "pt-BR", "BR", "pt"},
        {nullptr, nullptr, "de_DE@euro", "DE", "de"},
        {nullptr, nullptr, "es_419.UTF-8", "419", "es"},
        {nullptr, nullptr, "FR_ca", "CA", "fr"},
        {nullptr, nullptr, "fr", "", "fr"},
        {nullptr, nullptr, "fil_PH", "PH", "fil"},
        // POSIX order: LC_ALL, then LC_MESSAGES, then LANG; an empty variable counts as unset.
        {"ru_RU.UTF-8", "ko_KR", "en_US", "RU", "ru"},
        {nullptr, "ko_KR", "en_US", "KR", "ko"},
        {"", "", "it_IT", "IT", "it"},
        // The default locales and nothing at all read as the neutral answer.
        {nullptr, nullptr, "C", "US", "en"},
        {nullptr, nullptr, "C.UTF-8", "US", "en"},
        {nullptr, nullptr, "POSIX", "US", "en"},
        {nullptr, nullptr, nullptr, "US", "en"},
    };
    testkit::TestEngine engine;
    framework::NativePluginFactory factory;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " +
                     (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
        // Holds the variables for one row, while the factory serves all rows. The answers must
        // therefore follow the current variables and not be remembered from an earlier row.
        LocaleEnvironment locale(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(c.country, factory.GetNativePlugin().Country());
        EXPECT_EQ(c.language, factory.GetNativePlugin().Language());
    }
}

TEST(NativePluginTest, LocaleWithoutALanguageIsLoggedAndReadsAsEnglish) {
    testkit::TestEngine engine;
    // Only digits, nothing before the separator, one letter, and a word too long for a language
    // code. The whole value is then dropped: "english_UK" gives "US", not "UK".
    for (const char* broken : {"1234", "_US", "x", "english_UK"}) {
        SCOPED_TRACE(broken);
        LocaleEnvironment locale(nullptr, nullptr, broken);
        engine.Logs().Clear();
        framework::NativePluginFactory factory;
        EXPECT_EQ("US", factory.GetNativePlugin().Country());
        EXPECT_EQ("en", factory.GetNativePlugin().Language());
        // One warning from each of the two questions, so neither relies on the other having
        // reported it.
        EXPECT_EQ(2, engine.Logs().Count("names no language", LogLevel::Warning));
    }
}

TEST(NativePluginTest, FreeSpaceMeasuresTheDataFolderInMegabytes) {
    testkit::TestEngine engine;
    const int megabytes = framework::NativePluginFactory().GetNativePlugin().FreeSpace();
    EXPECT_GT(megabytes, 0);
    // Other programs write meanwhile, so only the unit is pinned down: megabytes, not bytes or
    // blocks.
    const double expected =
        static_cast<double>(std::filesystem::space(engine.DataDir()).available) / 1048576.0;
    // The tolerance is 1 GB plus one percent: with 100000 MB free, the answer may be off by 2024
    // MB. On a nearly full disk that range reaches down to 0, which is why the check for more than
    // 0 stands on its own.
    EXPECT_NEAR(expected, megabytes, 1024.0 + expected * 0.01);
    EXPECT_EQ(0, engine.Logs().Count("", LogLevel::Warning));
}

TEST(NativePluginTest, FreeSpaceOfAFolderThatCannotBeMeasuredIsZeroAndLogged) {
    testkit::TestEngine engine;
    // A path that does not exist and an empty one both give 0. A full disk would give the same
    // number, so the warning is what tells the cases apart.
    EXPECT_EQ(0, framework::StorageSpace::FreeMegabytes(engine.DataDir() / "missing" / "deeper"));
    EXPECT_EQ(0, framework::StorageSpace::FreeMegabytes({}));
    EXPECT_EQ(2, engine.Logs().Count("reporting 0", LogLevel::Warning)) << engine.Logs().Dump();
}

}  // namespace
