/*
 * Checks that an asset bundle, an archive with a JSON manifest beside it, gives out its assets by
 * path and is refused as a whole when either half is damaged. The good case goes through
 * LoadFromFile on the fixture folder; the damaged ones mostly go through FromMemory, where a test
 * can alter the bytes or the manifest first. Each refusal has to return null and log a single
 * error line, so the tests count log lines as well as checking the pointer. The manifest's own
 * name rules and checksum are tested at the end without an engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/resources/AssetBundle.h"
#include "framework/resources/AssetBundleManifest.h"
#include "framework/resources/LoaderTestApp.h"
#include "testkit/TempDir.h"
#include "testkit/TestEngine.h"

using framework::AssetBundle;
using framework::AssetBundleManifest;

namespace {

// Binary mode keeps the bytes as they are on every platform, which the checksum needs. A file that
// cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::filesystem::path Bundles() { return loadertest::DataDir() / "StreamingAssets"; }

// The "shared" fixture bundle, to be spoiled one way or another.
struct SharedBundle {
    // Both halves are read anew for each SharedBundle, so spoiling one object does not reach the
    // next.
    std::vector<uint8_t> archive = ReadFile(Bundles() / "shared");
    nlohmann::json manifest = nlohmann::json::parse(ReadFile(Bundles() / "shared.manifest"));
};

class AssetBundleTest : public ::testing::Test {
protected:
    testkit::TestEngine engine{{}, loadertest::ConfigWithAssets()};
};

TEST_F(AssetBundleTest, LoadsEveryKindOfAssetByItsFullPathInAnyCase) {
    auto bundle = AssetBundle::LoadFromFile(Bundles() / "shared");
    ASSERT_NE(nullptr, bundle);
    EXPECT_EQ("shared", bundle->Name());
    // The names come back in lower case, although the assets can be asked for in any letter case.
    EXPECT_EQ((std::vector<std::string>{"assets/resources/graphics/common/buttons.meta",
                                        "assets/resources/graphics/common/buttons.png",
                                        "assets/resources/sounds/beep.wav",
                                        "assets/resources/texts/hello.txt"}),
              bundle->GetAllAssetNames());

    auto sheet = bundle->LoadAssetWithSubAssets<engine::Sprite>(
        "assets/resources/graphics/common/BUTTONS.png");
    ASSERT_EQ(2u, sheet.size());
    EXPECT_EQ("play", sheet[0]->Name());
    // The second sprite starts 4 pixels in from the left, next to the first, in a picture 8 pixels
    // wide.
    EXPECT_EQ(glm::vec4(4, 0, 4, 4), sheet[1]->Rect());
    auto texture =
        bundle->LoadAsset<engine::Texture>("Assets/Resources/Graphics/Common/buttons.png");
    // The sheet's sprites and the separately loaded texture share one object, so the picture is
    // not decoded into a second one.
    EXPECT_EQ(texture, sheet[0]->GetTexture());
    // Named as the built-in store would name it.
    EXPECT_EQ("Graphics/Common/buttons", texture->Name());

    auto clip = bundle->LoadAsset<engine::AudioClip>("assets/resources/sounds/beep.wav");
    ASSERT_NE(nullptr, clip);
    // The request was all lower case, yet the name has a capital S: it does not come from the
    // string passed in.
    EXPECT_EQ("Sounds/beep", clip->Name());
    // A repeated load returns the same object while the bundle is loaded.
    EXPECT_EQ(clip, bundle->LoadAsset<engine::AudioClip>("assets/resources/sounds/beep.wav"));

    auto text = bundle->LoadAsset<const std::string>("assets/resources/texts/hello.txt");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("Hello from a bundle\n", *text);

    // Another kind than the asset is, or a description on its own, gives nothing.
    EXPECT_EQ(nullptr, bundle->LoadAsset<engine::Texture>("assets/resources/sounds/beep.wav"));
    EXPECT_EQ(nullptr,
              bundle->LoadAsset<engine::Sprite>("assets/resources/graphics/common/buttons.meta"));

    // After this the bundle object still exists and may be called, but it lists no names and loads
    // give null.
    bundle->Unload(true);
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_EQ(nullptr, bundle->LoadAsset<const std::string>("assets/resources/texts/hello.txt"));
    // What was handed out lives on with its holders.
    EXPECT_EQ(8, texture->Width());
}

TEST_F(AssetBundleTest, ASpoiledBundleLogsOneLineAndGivesNothing) {
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    struct Case {
        const char* what;
        void (*spoil)(SharedBundle&);
    };
    // The cases aim at separate checks. Flipping one bit of byte 200 leaves the length unchanged,
    // so the size check cannot notice it. The offset 18446744073709551615 is the largest 64-bit
    // value: adding a size of 1 or more wraps round to a small number, so a bounds test that
    // simply adds the two would let it through.
    const Case cases[] = {
        {"truncated archive", [](SharedBundle& b) { b.archive.resize(b.archive.size() - 10); }},
        {"archive cut inside its header", [](SharedBundle& b) { b.archive.resize(3); }},
        {"one byte changed", [](SharedBundle& b) { b.archive[200] ^= 0x40; }},
        {"other leading bytes",
         [](SharedBundle& b) {
             b.archive[0] = 'X';
             // The checksum is recomputed over the altered bytes so that it matches again; the
             // refusal must then come from looking at the leading bytes.
             b.manifest["crc32"] = AssetBundleManifest::Crc32(b.archive);
         }},
        {"asset beyond the end", [](SharedBundle& b) { b.manifest["assets"][3]["size"] = 1000; }},
        {"offset past every byte",
         [](SharedBundle& b) { b.manifest["assets"][0]["offset"] = 18446744073709551615ull; }},
        {"asset over the header", [](SharedBundle& b) { b.manifest["assets"][0]["offset"] = 2; }},
        {"parent folder in a name",
         [](SharedBundle& b) { b.manifest["assets"][0]["name"] = "Assets/../../etc/passwd"; }},
        {"absolute name", [](SharedBundle& b) { b.manifest["assets"][0]["name"] = "/etc/passwd"; }},
        {"backslash in a name",
         [](SharedBundle& b) { b.manifest["assets"][0]["name"] = "Assets\\..\\x.png"; }},
        {"name twice in other case",
         [](SharedBundle& b) {
             // Names are matched without regard to case, so two entries differing only in case
             // would be the same asset.
             b.manifest["assets"][1]["name"] = "ASSETS/Resources/Graphics/Common/buttons.meta";
         }},
        {"negative size", [](SharedBundle& b) { b.manifest["assets"][0]["size"] = -1; }},
        {"size as text", [](SharedBundle& b) { b.manifest["assets"][0]["size"] = "26"; }},
        {"other bundle's manifest", [](SharedBundle& b) { b.manifest["bundle"] = "menu"; }},
        {"newer version", [](SharedBundle& b) { b.manifest["version"] = 2; }},
        {"no assets list", [](SharedBundle& b) { b.manifest.erase("assets"); }},
        {"not an object", [](SharedBundle& b) { b.manifest = nlohmann::json::array(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedBundle bundle;
        c.spoil(bundle);
        // Cleared per case, so that the counts below belong to this case alone.
        engine.Logs().Clear();
        EXPECT_EQ(nullptr,
                  AssetBundle::FromMemory("shared", bundle.manifest.dump(), bundle.archive));
        EXPECT_EQ(1, engine.Logs().Count("Asset bundle 'shared' is unreadable: ",
                                         engine::LogLevel::Error));
        // Together with the count above this proves that the one error is the whole log, with no
        // second line at any level.
        EXPECT_EQ(1u, engine.Logs().Lines().size());
    }
    // The untouched pair passes the same checks.
    SharedBundle intact;
    // Without this a loader that refused everything would pass the loop above. It also shows that
    // re-serialising the manifest with dump() does no harm.
    EXPECT_NE(nullptr, AssetBundle::FromMemory("shared", intact.manifest.dump(), intact.archive));
    // A manifest that is no JSON at all, or stops half-way.
    std::string text = intact.manifest.dump();
    for (std::string broken : {std::string("not json"), text.substr(0, text.size() / 2)}) {
        engine.Logs().Clear();
        EXPECT_EQ(nullptr, AssetBundle::FromMemory("shared", broken, intact.archive));
        EXPECT_EQ(1, engine.Logs().Count("is unreadable: the manifest is not a JSON object"));
    }
}

TEST_F(AssetBundleTest, BrokenFilesOnDiskAreRefusedWithOneLine) {
    testkit::TempDir folder;
    auto copy = [&](const std::string& name) {
        std::filesystem::copy_file(Bundles() / name, folder.Path() / name);
    };
    copy("shared");
    copy("shared.manifest");
    // Cutting the file to 100 bytes gives the first figure in the message expected below; the
    // manifest still says 574.
    std::filesystem::resize_file(folder.Path() / "shared", 100);
    copy("menu");  // without its manifest

    EXPECT_EQ(nullptr, AssetBundle::LoadFromFile(folder.Path() / "shared"));
    EXPECT_EQ(1, engine.Logs().Count("Asset bundle 'shared' is unreadable: the archive holds 100 "
                                     "bytes, the manifest says 574"));
    EXPECT_EQ(nullptr, AssetBundle::LoadFromFile(folder.Path() / "menu"));
    EXPECT_EQ(1, engine.Logs().Count("Asset bundle 'menu' is unreadable: cannot open"));
    EXPECT_EQ(nullptr, AssetBundle::LoadFromFile(folder.Path() / "absent"));
    // The total over all three refused loads, one line each.
    EXPECT_EQ(3, engine.Logs().Count("is unreadable", engine::LogLevel::Error));
}

TEST(AssetBundleManifestTest, OnlyPlainRelativeNamesAreSafe) {
    for (const char* name : {"Assets/Resources/a.png", "a", "a/b.c/d", "ünïcode/ok.txt"}) {
        EXPECT_TRUE(AssetBundleManifest::IsSafeAssetName(name)) << name;
    }
    // Refused are empty names, empty parts (a leading, doubled or trailing slash), the parts "."
    // and "..", backslashes, a colon and control characters such as a newline.
    for (const char* name :
         {"", "/a", "a//b", "a/", "./a", "a/./b", "..", "a/../b", "a\\b", "C:/a", "a\nb"}) {
        EXPECT_FALSE(AssetBundleManifest::IsSafeAssetName(name)) << name;
    }
    EXPECT_TRUE(AssetBundleManifest::IsSafeBundleName("menu"));
    EXPECT_FALSE(AssetBundleManifest::IsSafeBundleName("../menu"));
    // A bundle name is stricter than an asset name: it may hold no slash, even between two plain
    // parts.
    EXPECT_FALSE(AssetBundleManifest::IsSafeBundleName("sub/menu"));
    // The checksum zlib computes, which the packing tool writes.
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // The array holds exactly nine bytes. A string literal would add a terminating zero as a tenth
    // and change the checksum.
    EXPECT_EQ(0xCBF43926u, AssetBundleManifest::Crc32(digits));
}

}  // namespace
