/*
 * Pins down the order in which an assets folder is picked and what is reported when none will do.
 * The fixture works out the paths of a small install tree in a temporary folder but creates none
 * of them; each of its tests makes just the folders it wants to exist, then builds an AssetsFolder
 * from a configured path and an executable path and asks for the result.
 */
#include <gtest/gtest.h>

#include "AssetsFolder.h"
#include "testkit/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A fake install tree: <root>/bin/count-along, and assets folders made on demand.
class AssetsFolderTest : public ::testing::Test {
protected:
    fs::path Executable() const { return root_.Path() / "bin" / "count-along"; }
    fs::path BesideExecutable() const { return root_.Path() / "bin" / "assets"; }
    fs::path Installed() const { return root_.Path() / "share" / "count-along"; }
    fs::path Configured() const { return root_.Path() / "mine"; }
    // A folder counts as assets by holding Resources, so that subfolder is what gets made;
    // create_directories makes the parents too.
    static void MakeAssets(const fs::path& folder) { fs::create_directories(folder / "Resources"); }

    testkit::TempDir root_;
};

TEST_F(AssetsFolderTest, PrefersTheConfiguredFolderThenTheBuildTreeThenTheInstall) {
    MakeAssets(Installed());
    // The folders pile up from step to step, so each later answer also shows that the new folder
    // beats those already there.
    EXPECT_EQ(Installed(), AssetsFolder({}, Executable()).Folder());
    MakeAssets(BesideExecutable());
    EXPECT_EQ(BesideExecutable(), AssetsFolder({}, Executable()).Folder());
    MakeAssets(Configured());
    EXPECT_EQ(Configured(), AssetsFolder(Configured(), Executable()).Folder());
}

TEST_F(AssetsFolderTest, AConfiguredFolderWithoutResourcesIsMissingEvenWithAssetsElsewhere) {
    MakeAssets(BesideExecutable());
    fs::create_directories(Configured());  // exists, but holds no Resources/
    // The folder beside the executable is complete, so falling back to it would make Found() true.
    AssetsFolder assets(Configured(), Executable());
    EXPECT_FALSE(assets.Found());
    EXPECT_NE(std::string::npos, assets.MissingMessage().find(Configured().string()));
}

TEST_F(AssetsFolderTest, TheMessageNamesEveryFolderLookedAt) {
    fs::create_directories(Installed());  // an install whose Resources/ went missing
    AssetsFolder assets({}, Executable());
    EXPECT_FALSE(assets.Found());
    std::string message = assets.MissingMessage();
    EXPECT_NE(std::string::npos, message.find(BesideExecutable().string())) << message;
    EXPECT_NE(std::string::npos, message.find(Installed().string())) << message;
    EXPECT_NE(std::string::npos, message.find("--assets")) << message;
}

TEST(AssetsFolderExecutableTest, TheRunningExecutableIsThisTestProgram) {
    fs::path executable = AssetsFolder::RunningExecutable();
    EXPECT_TRUE(executable.is_absolute());
    EXPECT_EQ("app_tests", executable.filename());
}

}  // namespace
