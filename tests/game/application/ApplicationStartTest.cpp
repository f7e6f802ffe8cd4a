/*
 * Starts the whole game through GameSession and checks what a start leaves behind: the first page,
 * the launch count, the numbers language, the quality level and the single application object.
 * Results are read through the static EntryPointBase::Current and ApplicationRoot::AppOptions, so
 * a session must be alive while they are used. Tests about several starts hand one TempDir to
 * sessions that run one after another, which is how stored settings pass between them.
 * WriteSettings must run before the session that is to read its file.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "gamekit/GameSession.h"

using game::ApplicationRoot;
using testkit::GameSession;

namespace {

// A settings file as an earlier run (or a hand) left it: `entries` is the JSON of its entries.
void WriteSettings(const std::filesystem::path& dataDir, const std::string& entries) {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // session opens it. Callers pass bare members without outer braces, since the text here
    // supplies them.
    std::ofstream(dataDir / "preferences.json")
        << R"({"version": 1, "entries": {)" << entries << "}}";
}

TEST(ApplicationStartTest, StartsOnTheMainMenuAndCountsTheLaunch) {
    GameSession session;
    ASSERT_TRUE(session.WaitForPage("MainMenu")) << session.Logs().Dump();
    auto* root = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(1, ApplicationRoot::AppOptions()->LaunchCount());
    EXPECT_EQ(60, engine::Application::TargetFrameRate());
    // One line of each kind means the start loaded the menu scene itself, a single time. A start
    // that finds the menu scene already open logs none, as NavigationTest checks.
    EXPECT_EQ(1, session.Logs().Count("START Load Async"));
    EXPECT_EQ(1, session.Logs().Count("YEAH Loaded Async"));
    // The application has started when the splash page begins to fade.
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] { return session.Logs().Contains("Application started"); }, 3.0));
    // The log line appears as the fade begins, so the splash object must still exist here; it is
    // gone after the 0.4 seconds that follow.
    EXPECT_NE(nullptr, engine::GameObject::Find("Splash Page"));
    session.Engine().Seconds(0.4);
    EXPECT_EQ(nullptr, engine::GameObject::Find("Splash Page"));
    EXPECT_EQ(1, session.Logs().Count("Application started"));
    EXPECT_EQ((std::vector<std::string>{"MainMenu"}), [] {
        std::vector<std::string> names;
        for (const auto& link : framework::NavigationControllerBase::Pages)
            names.push_back(link.SceneName);
        return names;
    }());
    EXPECT_NE(nullptr, dynamic_cast<game::CustomNavigationController*>(
                           framework::EntryPointBase::NavigationController()));

    // Regaining focus is not a launch.
    session.Engine()->SetFocus(false);
    // Focus is taken away first so that giving it back is a real change. The count must stay at 1,
    // or every switch between applications would look like a new launch.
    session.Engine()->SetFocus(true);
    EXPECT_EQ(1, ApplicationRoot::AppOptions()->LaunchCount());
}

TEST(ApplicationStartTest, LaunchCountGrowsByOnePerStartOnTheSameData) {
    testkit::TempDir data;
    for (int run = 1; run <= 3; ++run) {
        // The session ends with each pass of the loop, before the next one opens the same
        // directory. The count therefore comes from the stored file: 1, then 2, then 3.
        GameSession session("English", data.Path());
        ASSERT_TRUE(session.WaitForPage("MainMenu"));
        EXPECT_EQ(run, ApplicationRoot::AppOptions()->LaunchCount());
    }
}

TEST(ApplicationStartTest, LaunchCountStopsAtTheLargestNumber) {
    testkit::TempDir data;
    // 2147483647 is the largest 32-bit int, so adding one more launch would overflow. Both the
    // Value and the Type entry are written because a setting with only one of them reads as absent
    // and would start again from 0.
    WriteSettings(data.Path(), R"("LaunchCountValue": {"int": 2147483647},
                                  "LaunchCountType": {"string": "Int"})");
    // The first run shows that the count is held at the limit, the second that the first run
    // stored a number that still reads back.
    for (int run = 1; run <= 2; ++run) {
        GameSession session("English", data.Path());
        EXPECT_EQ(INT_MAX, ApplicationRoot::AppOptions()->LaunchCount()) << "run " << run;
    }
}

TEST(ApplicationStartTest, FirstStartChoosesTheNumbersLanguageFromTheDevice) {
    struct Case {
        const char* system;
        const char* expected;
    };
    // French and ChineseTraditional keep their own names, the other three get Default. Portuguese
    // is a language the table has no entry for: its look-up in OptionsProviderTest gives -1.
    for (Case c :
         {Case{"French", "French"}, Case{"English", "Default"}, Case{"Portuguese", "Default"},
          Case{"ChineseTraditional", "ChineseTraditional"}, Case{"Unknown", "Default"}}) {
        SCOPED_TRACE(c.system);
        // The case holds only when the session begins without a stored choice, because a stored
        // one wins over the device language, as the next test shows.
        GameSession session(c.system);
        auto* root = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
        ASSERT_NE(nullptr, root);
        // The field the running game uses and the saved option must agree, or the next start would
        // use another language than this one.
        EXPECT_EQ(c.expected, root->SoundsPath);
        EXPECT_EQ(c.expected, ApplicationRoot::AppOptions()->NumbersLanguage());
    }
}

TEST(ApplicationStartTest, AStoredChoiceWinsOverTheDeviceLanguage) {
    testkit::TempDir data;
    {
        // The block ends this session before the second one starts on the same directory. Three
        // different languages tell the possible sources apart: French would be the first device,
        // German the second, and Russian can come only from the saved choice.
        GameSession first("French", data.Path());
        auto* root = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
        root->SaveLanguage("Russian");
    }
    GameSession second("German", data.Path());
    auto* root = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
    EXPECT_EQ("Russian", root->SoundsPath);
}

TEST(ApplicationStartTest, AStoredNumbersLanguageOutsideTheTableFallsBackToDefault) {
    // A stored name counts only when it matches a table entry exactly. "french" fails on its case
    // alone, and "French/../../../.." fails although it begins with a name from the table.
    for (const char* stored : {"../../../../etc/passwd", "French/../../../..", "", "french",
                               "DefaultValue/..", "Sounds"}) {
        SCOPED_TRACE(stored);
        testkit::TempDir data;
        // The raw literals stop right before and resume right after the stored text, giving for
        // example {"string": "french"}. The text goes in unescaped, so a new case must not contain
        // a quote or a backslash.
        WriteSettings(data.Path(), R"("NumbersLanguageType": {"string": "String"},
                                      "NumbersLanguageValue": {"string": ")" +
                                       std::string(stored) + R"("})");
        {
            // The device is set to French on purpose: getting Default shows that a bad stored name
            // is replaced by the fallback and does not bring back the first-start choice by
            // device.
            GameSession session("French", data.Path());
            auto* root = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
            ASSERT_NE(nullptr, root);
            EXPECT_EQ("Default", root->SoundsPath);
            EXPECT_EQ("Default", ApplicationRoot::AppOptions()->NumbersLanguage());
            EXPECT_EQ(1, session.Logs().Count("numbers language", engine::LogLevel::Warning))
                << session.Logs().Dump();
        }
        // The fallback was stored: the next start has nothing to warn about.
        GameSession again("French", data.Path());
        EXPECT_EQ(0, again.Logs().Count("numbers language", engine::LogLevel::Warning));
        EXPECT_EQ("Default", ApplicationRoot::AppOptions()->NumbersLanguage());
    }
}

TEST(ApplicationStartTest, ASecondApplicationObjectRemovesItself) {
    GameSession session;
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    auto* first = framework::EntryPointBase::Current();
    engine::GameObject* copy = engine::GameObject::Create("Second Application");
    copy->AddComponent<ApplicationRoot>();
    // One frame passes before the look-ups so that the removal of the copy has taken effect.
    session.Engine().Frames(1);
    EXPECT_EQ(first, framework::EntryPointBase::Current());
    EXPECT_EQ(nullptr, engine::GameObject::Find("Second Application"));
    // The copy must leave without counting a launch, otherwise the number would be 2 here.
    EXPECT_EQ(1, ApplicationRoot::AppOptions()->LaunchCount());
}

TEST(ApplicationStartTest, NarrowScreensGetALowerQualityLevel) {
    struct Case {
        int width;
        int drop;
    };
    // The limit itself counts as narrow: 800 gives level 3 - 1 = 2, while 801 keeps level 3. The
    // height is the same in both cases, so only the width can make the difference.
    for (Case c : {Case{800, 1}, Case{801, 0}}) {
        GameSession::Options options;
        options.width = c.width;
        options.height = 480;
        GameSession session(options);
        EXPECT_EQ(3 - c.drop, engine::QualitySettings::Level()) << c.width;
    }
}

TEST(ApplicationStartTest, ReturnFromStoreActionRunsOnceWhenFocusComesBack) {
    GameSession session;
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    int runs = 0;
    framework::EntryPointBase::Current()->SetReturnFromStoreAction([&] { ++runs; });
    session.Engine()->SetFocus(false);
    // A frame without focus shows that losing focus does not run the action; only the return does.
    session.Engine().Frames(1);
    EXPECT_EQ(0, runs);
    session.Engine()->SetFocus(true);
    EXPECT_EQ(0, runs) << "waits for the end of the frame";
    session.Engine().Frames(1);
    EXPECT_EQ(1, runs);
    // The action was used up by the first return, so a second loss and return must leave the count
    // at 1.
    session.Engine()->SetFocus(false);
    session.Engine()->SetFocus(true);
    session.Engine().Frames(1);
    EXPECT_EQ(1, runs);
}

TEST(ApplicationStartTest, NewsAddressIsBuiltFromItsParts) {
    GameSession session;
    auto* root = framework::EntryPointBase::Current();
    // The base has no slash at its end; the expected text shows one put between it and the parts
    // that follow. The .invalid ending is reserved and never resolves.
    root->NewsUrl = "https://example.invalid/news";
    EXPECT_EQ("https://example.invalid/news/googlePlayFull/CountAlong/notification.json",
              root->NewsAddress());
}

}  // namespace
