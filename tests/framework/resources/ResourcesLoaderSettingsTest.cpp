/*
 * Checks the component that loads listed pictures into fields of other components and empties
 * those fields again. Each entry pairs a picture path with its targets; enabling the holder
 * object, a direct LoadAssets call or the page's navigation steps set off the work, depending on
 * the component's flags. Most tests share a fixture whose holder stays inactive while a test fills
 * the lists, then switch it on and off and look at the targets. The last two groups start their
 * own application, one to use the byte loader, the other to build the settings into the start
 * page.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/localization/IPictureFields.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"
#include "framework/resources/LoaderTestApp.h"
#include "framework/resources/ResourcesLoaderBytes.h"
#include "framework/resources/ResourcesLoaderSettingsCanvas.h"

using framework::AssetToLoad;
using framework::ObjectToAttach;
using framework::ResourcesLoaderSettingsBase;
using loadertest::LoaderApp;

namespace {

using SpritePtr = std::shared_ptr<engine::Sprite>;
using TexturePtr = std::shared_ptr<engine::Texture>;

// A component with picture fields of every kind the settings can fill.
class Gallery : public engine::MonoBehaviour, public framework::IPictureFields {
public:
    TexturePtr background;
    SpritePtr badge;
    std::vector<SpritePtr> frames;
    std::vector<TexturePtr> layers;

    // Returns the address of the field, so the caller writes straight into this component. The
    // type of the pointer tells whether a sprite, a texture or a collection of them is wanted; the
    // empty result means there is no such field.
    framework::PictureField FindPictureField(const std::string& name) override {
        if (name == "background") return &background;
        if (name == "badge") return &badge;
        if (name == "frames") return &frames;
        if (name == "layers") return &layers;
        return {};
    }
};

// An image of a type of its own: served by name, like any other component.
class FancyImage : public engine::Image {};

// An empty sprite name is used for targets that take the whole texture. The flags matter for
// collections only: flag i says whether element i gets the picture.
ObjectToAttach Target(engine::Component* component, std::string field = {}, std::string sprite = {},
                      std::vector<bool> positions = {}) {
    ObjectToAttach target;
    target.Component = component;
    target.FieldName = std::move(field);
    target.SpriteName = std::move(sprite);
    target.PositionsInCollection = std::move(positions);
    return target;
}

AssetToLoad Entry(std::string path, std::vector<ObjectToAttach> targets) {
    AssetToLoad entry;
    entry.Path = std::move(path);
    entry.ObjectsToLoading = std::move(targets);
    return entry;
}

class LoaderSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application has to be up before the settings are used, and the fatal assertion keeps
        // the test body from running with the null pointers below.
        ASSERT_TRUE(app.WaitForPage("Menu"));
        // Built inactive, so that nothing loads before the lists are filled.
        holder = engine::GameObject::Create("Holder");
        // Must come before the components are added and stay so until a test has filled the lists:
        // enabling is what starts a load. The children made below are inactive with their parent.
        holder->SetActive(false);
        settings = holder->AddComponent<framework::ResourcesLoaderSettingsCanvas>();
        gallery = holder->AddComponent<Gallery>();
        image = engine::GameObject::CreateUI("Image", holder->GetTransform())
                    ->AddComponent<engine::Image>();
        renderer = engine::GameObject::Create("Renderer", holder->GetTransform())
                       ->AddComponent<engine::SpriteRenderer>();
    }

    LoaderApp app;
    engine::GameObject* holder = nullptr;
    // Held as the base type, although the object added in SetUp is the canvas variant.
    ResourcesLoaderSettingsBase* settings = nullptr;
    Gallery* gallery = nullptr;
    engine::Image* image = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(LoaderSettingsTest, EnablingLoadsIntoEveryKindOfSlotAndDisablingEmptiesThem) {
    // The field name "ignored" exists nowhere: an image is served through its sprite directly, so
    // the name is not looked up. One picture feeds five targets here and is loaded once for all of
    // them.
    settings->ImagesToLoad = {
        Entry("Graphics/icons.png", {Target(image, "ignored", "stop"), Target(renderer, {}, "play"),
                                     Target(gallery, "badge", "stop"),
                                     Target(gallery, "frames", "play", {true, false, true}),
                                     Target(gallery, "background")}),
        Entry("Graphics/star.svg", {Target(gallery, "layers", {}, {false, true})})};
    SpritePtr kept = std::make_shared<engine::Sprite>(nullptr, glm::vec4(0));
    // Two old elements against the three flags given above, so the collection has to be replaced
    // by a longer one.
    gallery->frames = {kept, kept};

    holder->SetActive(true);
    // A reference into the entry, not a copy, so it follows the entry and turns null once the
    // entry is unloaded.
    const TexturePtr& icons = settings->ImagesToLoad[0].LoadedTexture;
    ASSERT_NE(nullptr, icons);
    // Images and sprite renderers take the named sprite of the picture, not the picture.
    ASSERT_NE(nullptr, image->sprite);
    EXPECT_EQ("stop", image->sprite->Name());
    EXPECT_EQ(icons, image->sprite->GetTexture());
    EXPECT_EQ("play", renderer->sprite->Name());
    EXPECT_EQ("stop", gallery->badge->Name());
    EXPECT_EQ(icons, gallery->background);
    // Two elements against three flags: a new array of three, old elements not kept.
    ASSERT_EQ(3u, gallery->frames.size());
    EXPECT_EQ("play", gallery->frames[0]->Name());
    // The flag in the middle is false. The old element there was not null, so null shows that the
    // old contents were not carried over.
    EXPECT_EQ(nullptr, gallery->frames[1]);
    EXPECT_EQ(gallery->frames[0], gallery->frames[2]);
    // This collection was empty and had two flags, {false, true}: a new array of two is made and
    // only its second element is filled.
    EXPECT_EQ((std::vector<TexturePtr>{nullptr, settings->ImagesToLoad[1].LoadedTexture}),
              gallery->layers);

    holder->SetActive(false);
    EXPECT_EQ(nullptr, image->sprite);
    EXPECT_EQ(nullptr, renderer->sprite);
    EXPECT_EQ(nullptr, gallery->badge);
    EXPECT_EQ(nullptr, gallery->background);
    // Unloading clears the elements but keeps the length: three and two empty slots remain.
    EXPECT_EQ((std::vector<SpritePtr>(3)), gallery->frames);
    EXPECT_EQ((std::vector<TexturePtr>(2)), gallery->layers);
    for (const AssetToLoad& entry : settings->ImagesToLoad) EXPECT_EQ(nullptr, entry.LoadedTexture);
}

TEST_F(LoaderSettingsTest, FlagsLetSeveralPicturesShareOneCollection) {
    // Three elements to begin with, and no entry has more than three flags, so the collection is
    // filled in place. The first entry has one flag only, which leaves elements 1 and 2 alone.
    gallery->layers = {nullptr, nullptr, nullptr};
    settings->ImagesToLoad = {
        Entry("Graphics/icons.png", {Target(gallery, "layers", {}, {true})}),
        Entry("Graphics/star.svg", {Target(gallery, "layers", {}, {false, false, true})})};
    holder->SetActive(true);
    // If a false flag cleared its element, the second entry, {false, false, true}, would have
    // wiped the first picture.
    EXPECT_EQ((std::vector<TexturePtr>{settings->ImagesToLoad[0].LoadedTexture, nullptr,
                                       settings->ImagesToLoad[1].LoadedTexture}),
              gallery->layers);
}

TEST_F(LoaderSettingsTest, EntriesWithoutPathOrTargetsAreSkippedButMaterialsLoadWithoutTargets) {
    auto material = std::make_shared<framework::Material>();
    ObjectToAttach withMaterial;
    withMaterial.Material = material;
    // An image entry needs both a path and a target; each of these two lacks one of them.
    settings->ImagesToLoad = {Entry("", {Target(gallery, "background")}),
                              Entry("Graphics/star.svg", {})};
    // A material entry needs only a path, so the first one loads with no target at all. The second
    // has a target but no path and is skipped. The third puts a target without a material ahead of
    // a good one.
    settings->MaterialsToLoad = {Entry("Graphics/star.svg", {}), Entry("", {withMaterial}),
                                 Entry("Graphics/icons.png", {ObjectToAttach{}, withMaterial})};
    settings->DetectedImages = {Entry("Graphics/star.svg", {})};
    // The texture is put in by hand, so that the last check can show that unloading also lets go
    // of the detected images.
    settings->DetectedImages[0].LoadedTexture = engine::Resources::LoadTexture("Graphics/star");
    ASSERT_NE(nullptr, settings->DetectedImages[0].LoadedTexture);

    holder->SetActive(true);
    EXPECT_EQ(nullptr, gallery->background);
    EXPECT_EQ(nullptr, settings->ImagesToLoad[1].LoadedTexture);
    EXPECT_NE(nullptr, settings->MaterialsToLoad[0].LoadedTexture);
    EXPECT_EQ(nullptr, settings->MaterialsToLoad[1].LoadedTexture);
    // A missing material is reported and the other targets are still served.
    EXPECT_EQ(1, app.Logs().Count("Missing material! Graphics/icons.png", engine::LogLevel::Error));
    // The material has the very texture the entry holds, although the target before it failed.
    EXPECT_EQ(settings->MaterialsToLoad[2].LoadedTexture, material->mainTexture);
    ASSERT_NE(nullptr, material->mainTexture);

    holder->SetActive(false);
    EXPECT_EQ(nullptr, material->mainTexture);
    // The count covers the whole log: one report from loading and a second from unloading, which
    // visits the same targets.
    EXPECT_EQ(2, app.Logs().Count("Missing material! Graphics/icons.png"));
    for (const AssetToLoad& entry : settings->MaterialsToLoad)
        EXPECT_EQ(nullptr, entry.LoadedTexture);
    EXPECT_EQ(nullptr, settings->DetectedImages[0].LoadedTexture);
}

TEST_F(LoaderSettingsTest, UnknownTargetsAreLoggedAndTheRestIsServed) {
    auto* fancy =
        engine::GameObject::CreateUI("Fancy", holder->GetTransform())->AddComponent<FancyImage>();
    // Four targets that cannot be served come before a good one in the same entry, so the last
    // check shows that none of them stops the loop.
    settings->ImagesToLoad = {Entry(
        "Graphics/icons.png",
        {Target(fancy, "sprite", "play"), Target(gallery, "nothing"), Target(nullptr, "badge"),
         Target(gallery, "badge", "absent"), Target(image, {}, "play")})};
    // Filled beforehand, so that null afterwards proves that the field was written and not merely
    // left alone.
    gallery->badge = std::make_shared<engine::Sprite>(nullptr, glm::vec4(0));
    holder->SetActive(true);
    // Looked up by exact type: a type derived from the image is not served as one.
    EXPECT_EQ(nullptr, fancy->sprite);
    EXPECT_EQ(1, app.Logs().Count("a component of 'Fancy' has no picture field 'sprite'",
                                  engine::LogLevel::Warning));
    EXPECT_EQ(1, app.Logs().Count("has no picture field 'nothing'"));
    EXPECT_EQ(1, app.Logs().Count("the component for the field 'badge' is missing"));
    // No sprite of that name: the field gets none.
    EXPECT_EQ(nullptr, gallery->badge);
    // The empty field name does no harm, as an image is not looked up by field.
    EXPECT_EQ("play", image->sprite->Name());
}

TEST_F(LoaderSettingsTest, LoadAndUnloadRaiseTheirEventsAroundTheWork) {
    std::vector<std::string> order;
    settings->ImagesToLoad = {Entry("Graphics/icons.png", {Target(image, {}, "play")})};
    // The handlers use the image as a probe: its sprite must still be absent when loading starts
    // and present when it has finished. A wrong moment puts a different text in the list, so one
    // comparison checks both order and timing.
    settings->LoadStarted.Subscribe(
        [&] { order.push_back(image->sprite ? "started late" : "load started"); });
    settings->LoadFinished.Subscribe(
        [&] { order.push_back(image->sprite ? "load finished" : "finished early"); });
    settings->UnloadStarted.Subscribe([&] { order.push_back("unload started"); });
    // The same probe in reverse: by this event the sprite must be gone.
    settings->UnloadFinished.Subscribe(
        [&] { order.push_back(image->sprite ? "not unloaded" : "unload finished"); });
    holder->SetActive(true);
    holder->SetActive(false);
    EXPECT_EQ((std::vector<std::string>{"load started", "load finished", "unload started",
                                        "unload finished"}),
              order);
}

TEST_F(LoaderSettingsTest, RulesNameEachPictureAndItsImportSettings) {
    // The holder stays inactive in this test, so the rules are built from the paths alone and
    // these pictures need not exist.
    settings->MaterialsToLoad = {Entry("Graphics/a.png", {})};
    settings->ImagesToLoad = {Entry("Graphics/b.svg", {}), Entry("", {})};
    // Materials come before images. Each entry gives two lines, the picture and the same path with
    // ".meta", and an entry with an empty path is not left out but gives the bare folder and
    // "/.meta".
    EXPECT_EQ(
        "\nAssets/Resources/Graphics/a.png\nAssets/Resources/Graphics/a.png.meta"
        "\nAssets/Resources/Graphics/b.svg\nAssets/Resources/Graphics/b.svg.meta"
        "\nAssets/Resources/\nAssets/Resources/.meta",
        settings->GetLoadUnloadRules());
}

TEST_F(LoaderSettingsTest, RemovingSafelyLeavesThePicturesInPlace) {
    // With this off, enabling loads nothing, as the null sprite below confirms. The picture found
    // at the end was therefore loaded by RemoveSafely itself.
    settings->LoadOnEnable = false;
    settings->ImagesToLoad = {Entry("Graphics/icons.png", {Target(image, {}, "stop")})};
    holder->SetActive(true);
    EXPECT_EQ(nullptr, image->sprite);
    // This reference turns false once the component is destroyed, which a raw pointer could not
    // show.
    engine::Ref<ResourcesLoaderSettingsBase> removed = settings;
    settings->RemoveSafely();
    EXPECT_FALSE(removed);
    // The component is gone, yet its removal did not empty the target as an ordinary unload would.
    ASSERT_NE(nullptr, image->sprite);
    EXPECT_EQ("stop", image->sprite->Name());
}

TEST(LoaderSettingsBytesTest, AMissingRawPictureAbandonsTheRestOfTheLoad) {
    // The byte loader's cache is static and no fixture clears it here, so the test does so at both
    // ends.
    framework::ResourcesLoaderBytes::ClearCache();
    LoaderApp app(loadertest::WithLoadType(framework::ResourcesLoadType::Bytes));
    ASSERT_TRUE(app.WaitForPage("Menu"));
    auto* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    auto* settings = holder->AddComponent<ResourcesLoaderSettingsBase>();
    auto* gallery = holder->AddComponent<Gallery>();
    // The middle picture does not exist. The first entry must be served before the failure, and
    // the third, which is good, must never be reached.
    settings->ImagesToLoad = {
        Entry("Graphics/Raw/sheet.png", {Target(gallery, "badge", "top")}),
        Entry("Graphics/Raw/missing.png", {Target(gallery, "background")}),
        Entry("Graphics/Raw/single.png", {Target(gallery, "layers", {}, {true})})};
    bool finished = false;
    settings->LoadFinished.Subscribe([&] { finished = true; });
    // Kept off for now, so that activating the holder does not load and the exception can be
    // caught from a direct call.
    settings->LoadOnEnable = false;
    holder->SetActive(true);

    EXPECT_THROW(settings->LoadAssets(), std::invalid_argument);
    // The byte loader cuts the sheet by its import settings, even from a path with extension.
    ASSERT_NE(nullptr, gallery->badge);
    EXPECT_EQ("top", gallery->badge->Name());
    EXPECT_TRUE(gallery->layers.empty());
    // The exception leaves LoadAssets before the finishing event, so code waiting for that event
    // is not told.
    EXPECT_FALSE(finished);

    // Through the enable step the engine reports the failure and goes on.
    settings->LoadOnEnable = true;
    // The holder is already active, and only a change from inactive to active runs the enable
    // step.
    holder->SetActive(false);
    holder->SetActive(true);
    // One line, not two: the direct call above threw to its caller and logged nothing, while the
    // enable step catches and logs the same error.
    EXPECT_EQ(
        1, app.Logs().Count("Incorrect asset name:Graphics/Raw/missing", engine::LogLevel::Error));
    framework::ResourcesLoaderBytes::ClearCache();
}

// The page's navigation steps load and unload the settings that do not follow enabling.
class PageLoadingTest : public ::testing::TestWithParam<bool> {};

TEST_P(PageLoadingTest, ThePageLoadsOnEntryAndUnloadsWhenLeaving) {
    const bool afterCompleted = GetParam();
    loadertest::AppSetup setup;
    // Runs while the "Menu" scene is being built, after this statement, so the parameter is
    // captured by value.
    setup.buildMenu = [afterCompleted](engine::GameObject* page) {
        auto* settings = page->AddComponent<ResourcesLoaderSettingsBase>();
        // Both automatic triggers are off, which leaves the page's navigation calls as the only
        // way to load and unload.
        settings->LoadOnEnable = false;
        settings->UnloadOnDisable = false;
        settings->UnloadOnNavigateFromCompleted = afterCompleted;
        auto* image = engine::GameObject::CreateUI("Picture", page->GetTransform())
                          ->AddComponent<engine::Image>();
        settings->ImagesToLoad = {Entry("Graphics/icons.png", {Target(image, {}, "play")})};
    };
    LoaderApp app(setup);
    ASSERT_TRUE(app.WaitForPage("Menu"));
    auto* page = dynamic_cast<framework::PageBase*>(
        framework::EntryPointBase::NavigationController()->ActivPage());
    auto* image = page->GetComponentInChildren<engine::Image>();
    // Entered as the start page: loaded by the entry, not by the enabling.
    ASSERT_NE(nullptr, image->sprite);
    EXPECT_EQ("play", image->sprite->Name());

    // The two steps of leaving are called by hand, without a real navigation. With the flag false
    // the picture goes in the first step; with it true it stays until the second.
    page->OnNavigatedFrom();
    EXPECT_EQ(afterCompleted, image->sprite != nullptr);
    page->OnNavigatedFromCompleted();
    // Holds for both values: after the completed step the image is empty, whichever step emptied
    // it.
    EXPECT_EQ(nullptr, image->sprite);
}

// Runs the test with false and with true. The generator puts "Keeping" or "Unloading" into the
// test name where an index would stand.
INSTANTIATE_TEST_SUITE_P(UnloadOnNavigateFromCompleted, PageLoadingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Unloading" : "Keeping"; });

}  // namespace
