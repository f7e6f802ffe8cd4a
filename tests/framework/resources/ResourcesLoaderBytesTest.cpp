/*
 * Checks the loader that decodes raw picture files and cuts them into sprites by the text
 * description stored beside them. LoadTexture decodes, ExtractSprites cuts the result and
 * remembers it per path, and Unload forgets it again. That cache is static, so both fixtures
 * derive from a base that clears it before and after each test. The second fixture works on a copy
 * of the sheet in a temporary folder, so that a test can rewrite the description and see whether
 * it is read again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/resources/LoaderTestApp.h"
#include "framework/resources/ResourcesLoaderBytes.h"
#include "testkit/TempDir.h"
#include "testkit/TestEngine.h"

using framework::ResourcesLoaderBytes;
using framework::TextureWrapMode;

namespace {

// The cache belongs to the process; every test starts and ends without it.
class FreshBytesCache : public ::testing::Test {
protected:
    void SetUp() override { ResourcesLoaderBytes::ClearCache(); }
    // TearDown runs before the members are destroyed, so the cache lets go of its contents while
    // the test's engine still exists.
    void TearDown() override { ResourcesLoaderBytes::ClearCache(); }
    ResourcesLoaderBytes loader;
};

class ResourcesLoaderBytesTest : public FreshBytesCache {
protected:
    testkit::TestEngine engine{{}, loadertest::ConfigWithAssets()};
};

TEST_F(ResourcesLoaderBytesTest, AJpegAloneIsDecodedAndItsWrapModeComesFromThePngName) {
    auto texture = loader.LoadTexture("Graphics/Raw/photo");
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(4, texture->Width());
    EXPECT_EQ(2, texture->Height());
    EXPECT_EQ("photo", texture->Name());
    // Only the ".png" name's description counts, and a missing one means clamp.
    EXPECT_EQ(TextureWrapMode::Clamp,
              ResourcesLoaderBytes::ReadWrapModeFromMeta("Graphics/Raw/photo.png.meta"));
    EXPECT_EQ(TextureWrapMode::Repeat,
              ResourcesLoaderBytes::ReadWrapModeFromMeta("Graphics/Raw/sheet.png.meta"));
    EXPECT_EQ(TextureWrapMode::Clamp,
              ResourcesLoaderBytes::ReadWrapModeFromMeta("Graphics/Raw/single.png.meta"));
    // Decoding alone caches nothing.
    EXPECT_EQ(0u, ResourcesLoaderBytes::CachedPathCount());
    // Both textures are alive during the comparison, so different pointers mean two separate
    // decodings. A path is cached by ExtractSprites, not by LoadTexture.
    EXPECT_NE(texture, loader.LoadTexture("Graphics/Raw/photo"));
}

TEST_F(ResourcesLoaderBytesTest, ASheetIsCutByItsDescriptionWithYFromTheBottom) {
    auto texture = loader.LoadTexture("Graphics/Raw/sheet");
    ASSERT_NE(nullptr, texture);
    auto sprites = loader.ExtractSprites("Graphics/Raw/sheet", texture);
    ASSERT_EQ(2u, sprites.size());  // the entry without a height line is dropped
    EXPECT_EQ("top", sprites[0]->Name());
    // Rows 4..7 counted from the bottom are rows 0..3 counted from the top.
    EXPECT_EQ(glm::vec4(0, 0, 8, 4), sprites[0]->Rect());
    EXPECT_FLOAT_EQ(50.0f, sprites[0]->PixelsPerUnit());
    EXPECT_EQ("bottom_left", sprites[1]->Name());
    // The same sum for this one: y 0 and height 4 give row 8 - 0 - 4 = 4.
    EXPECT_EQ(glm::vec4(0, 4, 4, 4), sprites[1]->Rect());
    EXPECT_FLOAT_EQ(100.0f, sprites[1]->PixelsPerUnit());
    EXPECT_EQ(glm::vec2(0.5f), sprites[1]->Pivot());
    EXPECT_EQ(texture, sprites[1]->GetTexture());
}

TEST_F(ResourcesLoaderBytesTest, AnEmptySpritesListMakesTheWholeTextureOneSpriteNamedAfterTheFile) {
    auto texture = loader.LoadTexture("Graphics/Raw/single");
    auto sprites = loader.ExtractSprites("Graphics/Raw/single", texture);
    ASSERT_EQ(1u, sprites.size());
    // The name is the last part of the path, without folders.
    EXPECT_EQ("single", sprites[0]->Name());
    EXPECT_EQ(glm::vec4(0, 0, 4, 4), sprites[0]->Rect());
}

TEST_F(ResourcesLoaderBytesTest, AMissingRawPictureFailsTheCallWithItsPath) {
    try {
        loader.LoadTexture("Graphics/Raw/nothing");
        // Reached only if LoadTexture returned normally, which would otherwise go unnoticed.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ("Incorrect asset name:Graphics/Raw/nothing", error.what());
    }
    // Missing look-ups are quiet: the error is the report.
    EXPECT_EQ(0, engine.Logs().Count("Resource not found"));
}

// A copy of the raw sheet whose description the test can change on disk.
class ResourcesLoaderBytesCacheTest : public FreshBytesCache {
protected:
    // The base SetUp must be called by hand, as this override replaces it; without it the cache
    // would not be cleared first.
    void SetUp() override {
        FreshBytesCache::SetUp();
        std::filesystem::create_directories(raw);
        auto from = loadertest::DataDir() / "Resources" / "Graphics" / "Raw";
        std::filesystem::copy_file(from / "sheet.png", raw / "sheet.png");
        std::filesystem::copy_file(from / "sheet.png.meta", raw / "sheet.png.meta");
    }
    void Describe(const std::string& text) { std::ofstream(raw / "sheet.png.meta") << text; }

    // The order of these members matters: the path and the engine's configuration are both made
    // from the folder, and on destruction the engine goes before the folder is removed.
    testkit::TempDir data;
    std::filesystem::path raw = data.Path() / "Resources" / "Graphics";
    testkit::TestEngine copy{{}, loadertest::ConfigWithAssets(data.Path())};
};

TEST_F(ResourcesLoaderBytesCacheTest, SpritesAreCutOncePerPathUntilTheTextureIsUnloaded) {
    auto texture = loader.LoadTexture("Graphics/sheet");
    auto first = loader.ExtractSprites("Graphics/sheet", texture);
    ASSERT_EQ(2u, first.size());

    // An empty list would give one sprite for the whole picture, so getting the old two back
    // proves that the file was not read again.
    Describe("sprites: []\n");
    // The same list, whether the path carries the extension or not; the description is not
    // read again.
    EXPECT_EQ(first, loader.ExtractSprites("Graphics/sheet", nullptr));
    EXPECT_EQ(first, loader.ExtractSprites("Graphics/sheet.png", texture));
    // Once the sprites are cached, loading returns their texture instead of decoding again, unlike
    // a path that was only decoded.
    EXPECT_EQ(texture, loader.LoadTexture("Graphics/sheet"));

    loader.Unload(texture);
    EXPECT_EQ(0u, ResourcesLoaderBytes::CachedPathCount());
    auto fresh = loader.LoadTexture("Graphics/sheet");
    // The test still holds the old texture, so the new one cannot have the same address by chance.
    EXPECT_NE(texture, fresh);
    auto again = loader.ExtractSprites("Graphics/sheet", fresh);
    // Now the rewritten description counts: its empty list makes the whole picture a single
    // sprite.
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ("sheet", again[0]->Name());
}

TEST_F(ResourcesLoaderBytesCacheTest, SpritesOutsideThePictureAreDroppedWithALogLine) {
    // In the 8x8 picture "inside" ends exactly at the edge (4 + 4 = 8) and is kept. "too_wide"
    // reaches 6 + 4 = 10, "empty" has no width and "below" starts at -1, so these three are
    // dropped.
    Describe(
        "sprites:\n- name: inside\n  x: 4\n  y: 4\n  width: 4\n  height: 4\n"
        "- name: too_wide\n  x: 6\n  y: 0\n  width: 4\n  height: 4\n"
        "- name: empty\n  x: 0\n  y: 0\n  width: 0\n  height: 4\n"
        "- name: below\n  x: 0\n  y: -1\n  width: 2\n  height: 2\n");
    auto sprites = loader.ExtractSprites("Graphics/sheet", loader.LoadTexture("Graphics/sheet"));
    ASSERT_EQ(1u, sprites.size());
    EXPECT_EQ("inside", sprites[0]->Name());
    EXPECT_EQ(glm::vec4(4, 0, 4, 4), sprites[0]->Rect());
    EXPECT_EQ(
        3, copy.Logs().Count("lies outside the 8x8 picture; dropped", engine::LogLevel::Warning));
}

}  // namespace
