/*
 * Checks how the streaming-assets loader keeps its loaded bundles in step with the open page and
 * serves assets out of them. The fixture starts a whole application with two page rules that share
 * one bundle, waits for the start page, and then reads the loader that the application made
 * through the global entry point. Page changes, direct unloading and asset lookups are judged by
 * the loader's lists, by the bundle objects themselves and by captured log lines. Two further
 * tests start their own application because they need other rules.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/AssetBundle.h"
#include "framework/resources/LoaderTestApp.h"
#include "framework/resources/ResourcesLoaderStreamingAssets.h"

using framework::ResourcesLoaderStreamingAssets;
using loadertest::LinkOf;
using loadertest::LoaderApp;

namespace {

using Names = std::vector<std::string>;

// Starts from the plain streaming setup and replaces only the rules, so the tests differ in
// nothing but which page asks for which bundles.
loadertest::AppSetup WithRules(std::vector<framework::LoadingRules> rules) {
    loadertest::AppSetup setup =
        loadertest::WithLoadType(framework::ResourcesLoadType::StreamingAssets);
    setup.rules = std::move(rules);
    return setup;
}

class StreamingAssetsTest : public ::testing::Test {
protected:
    // Assertions in the tests presume that the start page is active. The log dump is printed when
    // the page never comes up.
    void SetUp() override { ASSERT_TRUE(app.WaitForPage("Menu")) << app.Logs().Dump(); }
    ResourcesLoaderStreamingAssets& Loader() {
        // The cast gives null for a loader of another type, so this is for applications made with
        // WithRules, which selects the streaming one.
        return *dynamic_cast<ResourcesLoaderStreamingAssets*>(
            framework::EntryPointBase::ResourcesLoader());
    }
    // Turns the exception into its text so that one comparison checks both that it was thrown and
    // what it says. A load that succeeds gives "no error", and an exception of another type passes
    // through and fails the test.
    std::string IncorrectName(const std::function<void()>& load) {
        try {
            load();
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "no error";
    }

    // "shared" stands in both rules, second for Menu and first for Activity, so a page change has
    // one bundle to keep, one to drop and one to load.
    LoaderApp app{WithRules(
        {{LinkOf("Menu"), {"menu", "shared"}}, {LinkOf("Activity"), {"shared", "activity"}}})};
};

TEST_F(StreamingAssetsTest, TheStartPageBundlesAreLoadedWithTheLoader) {
    EXPECT_EQ((Names{"activity", "menu", "shared"}), Loader().AllAssetBundlesFileNames());
    // The loaded names follow the order of the page's rule, and GetLoadedAssetBundles uses the
    // same positions, which is why index 1 is "shared" below.
    EXPECT_EQ((Names{"menu", "shared"}), Loader().LoadedAssetBundlesFileNames());
    ASSERT_EQ(2u, Loader().GetLoadedAssetBundles().size());
    EXPECT_EQ("shared", Loader().GetLoadedAssetBundles()[1]->Name());
}

TEST_F(StreamingAssetsTest, APageChangeUnloadsOnlyWhatTheOldPageAloneNeededAndLoadsTheRest) {
    // Both bundles are taken before the page change, so that afterwards the same objects can be
    // compared and asked whether they were unloaded.
    auto shared = Loader().GetLoadedAssetBundles()[1];
    auto menu = Loader().GetLoadedAssetBundles()[0];
    app.GoTo("Activity");
    ASSERT_TRUE(app.WaitForPage("Activity"));
    EXPECT_EQ((Names{"shared", "activity"}), Loader().LoadedAssetBundlesFileNames());
    EXPECT_EQ(shared, Loader().GetLoadedAssetBundles()[0]);  // never unloaded on the way
    EXPECT_TRUE(menu->IsUnloaded());
    EXPECT_EQ(1, app.Logs().Count("Unloading Bundle menu", engine::LogLevel::Info));
    EXPECT_EQ(0, app.Logs().Count("Unloading Bundle shared"));

    app.GoTo("Menu");
    ASSERT_TRUE(app.WaitForPage("Menu"));
    // The kept bundle stays in front and the new one is appended, so the order is now the reverse
    // of the one at the start.
    EXPECT_EQ((Names{"shared", "menu"}), Loader().LoadedAssetBundlesFileNames());
    EXPECT_EQ(1, app.Logs().Count("Unloading Bundle activity"));
}

TEST_F(StreamingAssetsTest, AssetsComeFromTheLoadedBundlesByStorePath) {
    auto& loader = *framework::EntryPointBase::ResourcesLoader();
    auto play = loader.LoadSprite("Graphics/Common/buttons");
    ASSERT_NE(nullptr, play);
    EXPECT_EQ("play", play->Name());
    auto sheet = loader.ExtractSprites("Graphics/Common/buttons.png", nullptr);
    ASSERT_EQ(2u, sheet.size());
    // Loading a sheet as a single sprite gives its first sprite, and both calls hand out the same
    // object.
    EXPECT_EQ(play, sheet[0]);
    EXPECT_EQ(glm::vec2(6, 2), loader.LoadSprite("Graphics/Menu/title")->NativeSize());
    // The lower-case path reaches the same texture, so case does not matter in the lookup.
    EXPECT_EQ(sheet[0]->GetTexture(), loader.LoadTexture("graphics/common/buttons"));
    EXPECT_EQ("Sounds/beep", loader.LoadAudioClip("Sounds/beep")->Name());
    EXPECT_EQ("Hello from a bundle\n", *loader.LoadText("Texts/hello"));
    // The next page's bundle is not loaded yet.
    EXPECT_EQ("Incorrect asset name:assets/resources/graphics/activity/picture",
              IncorrectName([&] { loader.LoadTexture("Graphics/Activity/picture"); }));
    // A name is a whole path without extension, not the start of one.
    EXPECT_EQ("Incorrect asset name:assets/resources/graphics/common/butt",
              IncorrectName([&] { loader.LoadSprite("Graphics/Common/butt"); }));
    // Extracting sprites from a bundle that is not loaded gives an empty list, where the single
    // loads above throw.
    EXPECT_TRUE(loader.ExtractSprites("Graphics/Activity/picture.svg", nullptr).empty());
}

TEST_F(StreamingAssetsTest, UnloadingABundleTakesItOutOfTheLists) {
    auto menu = Loader().GetLoadedAssetBundles()[0];
    Loader().Unload(menu);
    EXPECT_EQ((Names{"shared"}), Loader().LoadedAssetBundlesFileNames());
    EXPECT_TRUE(menu->IsUnloaded());
    Loader().UnloadBundle("shared", true);
    EXPECT_TRUE(Loader().GetLoadedAssetBundles().empty());
    EXPECT_TRUE(Loader().LoadedAssetBundlesFileNames().empty());
    // A name given twice is listed once.
    Loader().LoadBundles({"menu", "menu"});
    EXPECT_EQ((Names{"menu"}), Loader().LoadedAssetBundlesFileNames());
}

TEST(StreamingAssetsRulesTest, BundleNamesThatCouldLeaveTheDataFolderAreRefused) {
    // Four names, three outcomes: the two holding path parts are refused by name, "absent" passes
    // that check but cannot be read, and "menu" loads in spite of its neighbours.
    LoaderApp app{WithRules(
        {{LinkOf("Menu"), {"../Resources/Texts/hello", "/etc/passwd", "menu", "absent"}}})};
    ASSERT_TRUE(app.WaitForPage("Menu"));
    auto* loader =
        dynamic_cast<ResourcesLoaderStreamingAssets*>(framework::EntryPointBase::ResourcesLoader());
    EXPECT_EQ((Names{"menu"}), loader->LoadedAssetBundlesFileNames());
    EXPECT_EQ(2, app.Logs().Count("is not a plain file name; not loaded", engine::LogLevel::Error));
    EXPECT_EQ(1, app.Logs().Count("Asset bundle 'absent' is unreadable"));
}

TEST(StreamingAssetsRulesTest, APageWithoutARuleNeedsNoBundleAndSaysSo) {
    LoaderApp app{WithRules({{LinkOf("Menu"), {"menu"}}})};
    ASSERT_TRUE(app.WaitForPage("Menu"));
    app.GoTo("Activity");
    ASSERT_TRUE(app.WaitForPage("Activity"));
    auto* loader =
        dynamic_cast<ResourcesLoaderStreamingAssets*>(framework::EntryPointBase::ResourcesLoader());
    // The start page had loaded "menu", so the empty list also shows that moving to a page without
    // a rule unloads what the old page needed.
    EXPECT_TRUE(loader->LoadedAssetBundlesFileNames().empty());
    EXPECT_TRUE(app.Logs().Contains("no loading rule for the page 'Activity'"));
}

}  // namespace
