/*
 * Checks which loader the application creates for each load type, and how the default loader and
 * the asset-bundle loader find, miss and release assets. The tests run a whole application and
 * wait for its Menu page before they use the global loader. Pointer comparisons tell a stored
 * asset from one loaded afresh, and the captured log shows how often a miss is reported. The last
 * test builds its loader by hand beside the application's own.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/PageBase.h"
#include "framework/resources/AssetBundle.h"
#include "framework/resources/LoaderTestApp.h"
#include "framework/resources/ResourcesLoaderBytes.h"
#include "framework/resources/ResourcesLoaderDefault.h"
#include "framework/resources/ResourcesLoaderFromAssetBundle.h"
#include "framework/resources/ResourcesLoaderStreamingAssets.h"

using framework::EntryPointBase;
using framework::ResourcesLoadType;
using loadertest::LoaderApp;

namespace {

TEST(ResourcesLoaderTest, TheApplicationCreatesTheLoaderItsLoadTypeNames) {
    struct Case {
        ResourcesLoadType type;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*is)(framework::ResourcesLoaderBase*);
    };
    for (Case c :
         {Case{ResourcesLoadType::Default,
               [](framework::ResourcesLoaderBase* loader) {
                   return dynamic_cast<framework::ResourcesLoaderDefault*>(loader) != nullptr;
               }},
          Case{ResourcesLoadType::Bytes,
               [](framework::ResourcesLoaderBase* loader) {
                   return dynamic_cast<framework::ResourcesLoaderBytes*>(loader) != nullptr;
               }},
          Case{ResourcesLoadType::StreamingAssets, [](framework::ResourcesLoaderBase* loader) {
                   return dynamic_cast<framework::ResourcesLoaderStreamingAssets*>(loader) !=
                          nullptr;
               }}}) {
        // Names the load type in a failure message, since all the cases share the same assertions.
        SCOPED_TRACE(static_cast<int>(c.type));
        // The application lives for one pass of the loop and is destroyed before the next one
        // starts, so two never exist at once.
        LoaderApp app(loadertest::WithLoadType(c.type));
        ASSERT_TRUE(app.WaitForPage("Menu"));
        EXPECT_TRUE(c.is(EntryPointBase::ResourcesLoader()));
        // Only the streaming loader looks for its helper.
        EXPECT_EQ(c.type == ResourcesLoadType::StreamingAssets ? 1 : 0,
                  app.Logs().Count("Can't find StreamingAssetsHelper.", engine::LogLevel::Warning));
    }
    // Gone with the application, so the next run starts clean.
    EXPECT_EQ(nullptr, EntryPointBase::ResourcesLoader());
}

class DefaultLoaderTest : public ::testing::Test {
protected:
    // The global loader is read only after the page is up. Loader() dereferences it without a
    // check.
    void SetUp() override { ASSERT_TRUE(app.WaitForPage("Menu")); }
    framework::ResourcesLoaderBase& Loader() { return *EntryPointBase::ResourcesLoader(); }
    LoaderApp app;
};

TEST_F(DefaultLoaderTest, LoadsPicturesSoundsAndTextsByPathThroughTheGlobalLoader) {
    auto star = Loader().LoadSprite("Graphics/star");
    ASSERT_NE(nullptr, star);
    EXPECT_EQ(glm::vec2(16, 12), star->NativeSize());
    // The sprite and the direct texture load share one texture object, so a path has a single
    // picture in the store.
    EXPECT_EQ(star->GetTexture(), Loader().LoadTexture("Graphics/star"));

    auto text = Loader().LoadText("Texts/hello");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("Hello, loaders!\n", *text);

    auto clip = Loader().LoadAudioClip("Sounds/beep");
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ("Sounds/beep", clip->Name());
    // The length is compared with a tolerance of 5 ms, so the test does not depend on the exact
    // number of samples in the file.
    EXPECT_NEAR(0.05f, clip->Length(), 0.005f);

    // The engine's sheet description beside the picture; the path may carry its extension.
    auto icons = Loader().ExtractSprites("Graphics/icons.png", nullptr);
    ASSERT_EQ(2u, icons.size());
    EXPECT_EQ("play", icons[0]->Name());
    EXPECT_EQ("stop", icons[1]->Name());
}

TEST_F(DefaultLoaderTest, AMissingAssetGivesNothingAndOneWarning) {
    EXPECT_EQ(nullptr, Loader().LoadSprite("Graphics/missing"));
    // The same path is asked for twice on purpose: together with the count of 1 below it shows
    // that a repeated miss is not logged again.
    EXPECT_EQ(nullptr, Loader().LoadSprite("Graphics/missing"));
    EXPECT_EQ(nullptr, Loader().LoadAudioClip("Sounds/missing"));
    EXPECT_EQ(nullptr, Loader().LoadText("Texts/missing"));
    EXPECT_EQ(1, app.Logs().Count("'Graphics/missing'", engine::LogLevel::Warning));
    EXPECT_TRUE(app.Logs().Contains("Sounds/missing"));
    EXPECT_TRUE(app.Logs().Contains("Texts/missing"));
}

TEST_F(DefaultLoaderTest, UnloadForgetsStoreAssetsAndDestroysSceneObjects) {
    // Holding the old texture keeps its address in use, so the inequality below cannot be met or
    // missed by a new object landing in the same place.
    auto texture = Loader().LoadTexture("Graphics/star");
    Loader().Unload(texture);
    // The holder keeps its texture; the store loads a new one.
    EXPECT_NE(texture, Loader().LoadTexture("Graphics/star"));

    auto clip = Loader().LoadAudioClip("Sounds/beep");
    // A second load before the unload returns the same clip. Without this check, the new clip
    // after the unload would prove nothing, as every load might make one.
    EXPECT_EQ(clip, Loader().LoadAudioClip("Sounds/beep"));
    Loader().Unload(clip);
    EXPECT_NE(clip, Loader().LoadAudioClip("Sounds/beep"));

    // The references turn false once their object is destroyed, so the test can check them without
    // touching a dead pointer.
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Loaded");
    auto* component = engine::GameObject::Create("Holder")->AddComponent<framework::PageBase>();
    engine::Ref<framework::PageBase> held = component;
    Loader().Unload(object.Get());
    // A component is passed here and a game object on the line before; Unload has to destroy both
    // kinds.
    Loader().Unload(component);
    // A frame is run before the references are checked, so the destruction may be completed at the
    // end of a frame instead of within Unload.
    app.Engine().Frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(held);
}

TEST(ResourcesLoaderFromAssetBundleTest, LoadsFromTheStoreAndNeverFindsBundleAssets) {
    LoaderApp app;
    ASSERT_TRUE(app.WaitForPage("Menu"));
    // This loader belongs to the test. The application is needed for the running engine and its
    // store, not for its own loader.
    framework::ResourcesLoaderFromAssetBundle loader;
    EXPECT_NE(nullptr, loader.LoadSprite("Graphics/star"));
    // The bundle is read straight from its file, so it can be handed to the loader without any
    // page rules.
    auto menu =
        framework::AssetBundle::LoadFromFile(loadertest::DataDir() / "StreamingAssets/menu");
    ASSERT_NE(nullptr, menu);
    loader.SetAssetBundles({menu});
    EXPECT_TRUE(loader.IsAssetBundleLoaded("menu"));
    // The bundle is loaded and listed under its name, yet both searches by full path throw, for
    // one asset as well as for several.
    EXPECT_THROW(
        loader.FindAssetByFullPath<engine::Texture>("Assets/Resources/Graphics/Menu/title"),
        std::invalid_argument);
    EXPECT_THROW(
        loader.FindAssetsByFullPath<engine::Sprite>("Assets/Resources/Graphics/Menu/title"),
        std::invalid_argument);
    loader.UnloadAllAssetBundles();
    EXPECT_FALSE(loader.IsAssetBundleLoaded("menu"));
    // The test still holds the bundle, so it can see that the loader unloaded it and did not
    // merely drop it from its list.
    EXPECT_TRUE(menu->IsUnloaded());
}

}  // namespace
