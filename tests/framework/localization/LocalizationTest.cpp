/*
 * Tests how the device's language selects pictures and texts, using an application started on a
 * headless engine. One path turns the system language and locale into a short interface code, and
 * LocalizeImage uses that code as a folder and its object's name as the picture. The other path
 * goes by language names: an AppLocalizer supplies one, and a BehaviourLockalizer writes the
 * matching value into a field of another component. Images follow a change of language on the next
 * frame, whereas lockalizers write only when they are enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/application/BareApplication.h"
#include "framework/layout/GraphicCoefficient.h"
#include "framework/localization/AppLocalizer.h"
#include "framework/localization/BehaviourLockalizer.h"
#include "framework/localization/ILocalizableFields.h"
#include "framework/localization/LocaleEnvironment.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizeImage.h"
#include "testkit/TestEngine.h"

using engine::LogLevel;
using framework::LocalizationManager;
using framework::LocalizeImage;
using framework::SerializableValue;
using framework::SerializeType;

namespace {

// Each of these must exist as a picture in the folder of each interface code; a new key needs a
// file for all of them.
const char* const kPictureKeys[] = {"title",      "parental_gate", "second",
                                    "seconds",    "next_step",     "next_step_message",
                                    "get_it_now", "no_thanks",     "language_title"};

// A running application with the game's real pictures, on an English device in the US.
class LocalizationTest : public ::testing::Test {
protected:
    // The application starts only after a scene exists. The load type is read here and not in a
    // constructor, so a derived fixture can still choose another one.
    void SetUp() override {
        engine_.MakeScene();
        BareApplication::Start("googlePlayFull", loadType_);
    }

    // Sets both sources that the interface code depends on. Only LANG gets a value, since LC_ALL
    // and LC_MESSAGES would take precedence over it and are therefore left unset.
    void SetDevice(const std::string& systemLanguage, const char* locale) {
        engine_->SetSystemLanguage(systemLanguage);
        locale_.Set(nullptr, nullptr, locale);
    }

    static std::shared_ptr<engine::Sprite> Picture(const std::string& code,
                                                   const std::string& key) {
        return engine::Resources::LoadSprite(LocalizeImage::PicturePath(code, key));
    }

    // The object is inactive while it is put together, so the component does not start before
    // SetNativeSize has its final value.
    static engine::Image* LocalizedImage(const std::string& name, bool nativeSize = true) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        object->SetActive(false);
        auto* image = object->AddComponent<engine::Image>();
        object->AddComponent<LocalizeImage>()->SetNativeSize = nativeSize;
        object->SetActive(true);
        return image;
    }

    // Declared before the engine, so the locale is in place when the engine starts and is put back
    // only after the engine is gone.
    LocaleEnvironment locale_{nullptr, nullptr, "en_US.UTF-8"};
    framework::ResourcesLoadType loadType_ = framework::ResourcesLoadType::Default;
    testkit::TestEngine engine_;
};

// The table covers the system language and the locale together, because either can decide.
// "German" with zh_TW gives "cht" through the locale, while "English" with zh_SG gives "en"
// through the system language. The codes are folder names and not always the standard ones:
// Japanese is "jp", not "ja". The existence check ties each code to a real folder.
TEST_F(LocalizationTest, DeviceGivesTheInterfaceCodeAndTheFolderOfItsPictures) {
    struct Case {
        const char* systemLanguage;
        const char* locale;
        const char* code;
    };
    const Case cases[] = {
        {"Chinese", "zh_TW.UTF-8", "cht"},
        {"ChineseSimplified", "zh_CN.UTF-8", "cht"},
        {"ChineseTraditional", "zh_HK.UTF-8", "cht"},
        {"Portuguese", "pt_BR.UTF-8", "en"},
        {"Russian", "ru_RU.UTF-8", "ru"},
        {"French", "fr_FR.UTF-8", "fr"},
        {"German", "de_DE.UTF-8", "de"},
        {"Italian", "it_IT.UTF-8", "it"},
        {"Japanese", "ja_JP.UTF-8", "jp"},
        {"Korean", "ko_KR.UTF-8", "ko"},
        {"Spanish", "es_MX.UTF-8", "es"},
        {"English", "en_US.UTF-8", "en"},
        {"Unknown", "xx_XX", "en"},
        // Taiwan's Chinese wins over whatever the system language says.
        {"German", "zh_TW.UTF-8", "cht"},
        // Chinese elsewhere follows the system language.
        {"English", "zh_SG.UTF-8", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.systemLanguage) + " " + c.locale);
        SetDevice(c.systemLanguage, c.locale);
        const std::string code = LocalizationManager::GetCurrentLanguageExtension();
        EXPECT_EQ(c.code, code);
        const std::string path = LocalizeImage::PicturePath(code, "title");
        EXPECT_EQ(std::string("Graphics/LocalizedTextures/") + c.code + "/title", path);
        EXPECT_TRUE(engine::Resources::Exists(path));
    }
}

// Falling back to English is normal operation, so the message is logged as information and not as
// a warning.
TEST_F(LocalizationTest, UnmappedSystemLanguageIsLoggedAndGivesEnglish) {
    SetDevice("Portuguese", "pt_PT.UTF-8");
    EXPECT_EQ("en", LocalizationManager::GetCurrentLanguageExtension());
    EXPECT_EQ(1, engine_.Logs().Count("No interface language for the system language 'Portuguese'",
                                      LogLevel::Info));
}

TEST_F(LocalizationTest, EveryInterfaceCodeHasEveryPicture) {
    for (const auto& [systemLanguage, code] : LocalizationManager::LanguageMapping()) {
        EXPECT_TRUE(LocalizationManager::IsSupportedLanguage(code)) << code;
        for (const char* key : kPictureKeys) {
            EXPECT_TRUE(engine::Resources::Exists(LocalizeImage::PicturePath(code, key)))
                << systemLanguage << " " << code << "/" << key;
        }
    }
    // Only exact codes count: neither the standard "ja" and "zh", nor another letter case, nor a
    // language name is accepted. The empty string is refused as well.
    for (const char* other : {"", "pt", "zh", "ja", "EN", "Default", "English"}) {
        EXPECT_FALSE(LocalizationManager::IsSupportedLanguage(other)) << other;
    }
}

// The native size is divided by the graphic coefficient, because the pictures are drawn larger
// than they are shown. With a coefficient of 1.5, a picture 300 wide would take up 200 units.
TEST_F(LocalizationTest, ImageShowsThePictureNamedLikeItsObjectAtItsNativeSize) {
    SetDevice("French", "fr_FR.UTF-8");
    engine::Image* image = LocalizedImage("title");
    engine_.Frames(1);
    const auto french = Picture("fr", "title");
    ASSERT_NE(nullptr, french);
    EXPECT_EQ(french, image->sprite);
    EXPECT_TRUE(image->IsEnabled());
    const glm::vec2 expected =
        french->NativeSize() / framework::GraphicCoefficient::GetCoefficient();
    EXPECT_EQ(expected, image->GetRectTransform()->Size());
    EXPECT_EQ(0, engine_.Logs().Count("LocalizeImage"));
}

TEST_F(LocalizationTest, ChangingTheDeviceLanguageSwapsEveryPictureOnTheNextFrame) {
    engine::Image* title = LocalizedImage("title");
    engine::Image* button = LocalizedImage("get_it_now", false);
    // A size that no picture dictates, so that the check at the end can tell whether the swap
    // touched it.
    button->GetRectTransform()->SetSize({300.0f, 120.0f});
    engine_.Frames(2);
    // Pins down the English pictures first; otherwise the Russian ones below would not prove that
    // a change took place.
    ASSERT_EQ(Picture("en", "title"), title->sprite);
    ASSERT_EQ(Picture("en", "get_it_now"), button->sprite);

    SetDevice("Russian", "ru_RU.UTF-8");
    engine_.Frames(1);
    EXPECT_EQ(Picture("ru", "title"), title->sprite);
    EXPECT_EQ(Picture("ru", "get_it_now"), button->sprite);
    EXPECT_EQ(
        Picture("ru", "title")->NativeSize() / framework::GraphicCoefficient::GetCoefficient(),
        title->GetRectTransform()->Size());
    // Without SetNativeSize the scene's size stays.
    EXPECT_EQ(glm::vec2(300.0f, 120.0f), button->GetRectTransform()->Size());
}

// An image without a sprite would be drawn as a plain block, so the component disables the image
// and logs a warning. The image must come back once a picture is found.
TEST_F(LocalizationTest, MissingPictureLeavesTheImageWithoutOneAndHidden) {
    engine::Image* image = LocalizedImage("no_such_word");
    engine_.Frames(1);
    EXPECT_EQ(nullptr, image->sprite);
    // Hidden, so no plain white block stands where the words should be.
    EXPECT_FALSE(image->IsEnabled());
    // At least one and not exactly one, since the number of attempts to load is not what is being
    // tested.
    EXPECT_GE(engine_.Logs().Count("no picture at 'Graphics/LocalizedTextures/en/no_such_word'",
                                   LogLevel::Warning),
              1)
        << engine_.Logs().Dump();

    // Once there is a picture it shows again.
    image->GetGameObject()->SetName("title");
    // Looks up the picture under the object's new name and applies it within the call, so no frame
    // is needed before the checks.
    image->GetGameObject()->GetComponent<LocalizeImage>()->ChangeLocalization();
    EXPECT_EQ(Picture("en", "title"), image->sprite);
    EXPECT_TRUE(image->IsEnabled());
}

// The component may undo its own hiding but must not override the scene. Here the image was
// disabled from outside before the first frame, so it receives its sprite and still stays off.
TEST_F(LocalizationTest, ImageTheSceneSwitchedOffStaysOffWhenItsPictureArrives) {
    engine::Image* image = LocalizedImage("title");
    image->SetEnabled(false);
    engine_.Frames(1);
    EXPECT_EQ(Picture("en", "title"), image->sprite);
    EXPECT_FALSE(image->IsEnabled());
}

// The object name becomes the last part of a path, so names with separators, parent steps or a
// colon, as well as empty ones, are refused before they can lead out of the language's folder.
// This is an error, unlike a well-formed name without a picture, which gives a warning.
TEST_F(LocalizationTest, ObjectNameThatIsNoFileNameLoadsNothing) {
    for (const char* name : {"../title", "en/title", "", "..", "ti:tle"}) {
        SCOPED_TRACE(name);
        engine_.Logs().Clear();
        engine::Image* image = LocalizedImage(name);
        engine_.Frames(1);
        EXPECT_EQ(nullptr, image->sprite);
        EXPECT_FALSE(image->IsEnabled());
        EXPECT_GE(engine_.Logs().Count("cannot name a localized picture", LogLevel::Error), 1);
        // Without this the refused image would live on into the next case and could log there,
        // after the log was cleared.
        engine::GameObject::DestroyImmediate(image->GetGameObject());
    }
}

// Runs the same fixture with the streaming loader. The constructor body runs after the base
// members are initialised and before the test framework calls SetUp, which is just in time to
// change the load type.
class LocalizationBundleLoaderTest : public LocalizationTest {
protected:
    LocalizationBundleLoaderTest() { loadType_ = framework::ResourcesLoadType::StreamingAssets; }
};

// With this loader a missing picture shows up as an exception. It has to end inside the component
// as a warning: the frames go on, and the image is hidden as with the default loader.
TEST_F(LocalizationBundleLoaderTest, LoaderThatThrowsForAMissingPictureOnlyHidesTheImage) {
    engine::Image* image = LocalizedImage("no_such_word");
    engine_.Frames(2);
    EXPECT_EQ(nullptr, image->sprite);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_GE(engine_.Logs().Count("Incorrect asset name", LogLevel::Warning), 1)
        << engine_.Logs().Dump();
    EXPECT_EQ(0, engine_.Logs().Count("", LogLevel::Error)) << engine_.Logs().Dump();
}

// A component with a field of its own that lockalizers may write.
class Badge : public engine::MonoBehaviour, public framework::ILocalizableFields {
public:
    int stars = 0;
    // Returning false tells the caller that nothing was written, so a name that is not listed here
    // must end in false and not be ignored.
    bool SetFieldByName(const std::string& name, const std::any& value) override {
        if (name == "stars") return AssignFrom(value, stars);
        return false;
    }
};

// Type decides which of the value's members is used, so it has to be set along with the text.
SerializableValue StringValue(const std::string& text) {
    SerializableValue value;
    value.Type = SerializeType::String;
    value.StringValue = text;
    return value;
}

// A text with the title's words for German and French, "Count Along" otherwise.
struct LocalizedTitle {
    // The two lists belong together by index: "German" is entry 0 in both and "French" entry 1.
    engine::Text* text = nullptr;
    framework::BehaviourLockalizer* lockalizer = nullptr;

    explicit LocalizedTitle(framework::AppLocalizer* localizer) {
        engine::GameObject* object = engine::GameObject::CreateUI("Title");
        // Kept inactive until each field is set, because the lockalizer writes once, on
        // activation. With the last line of the constructor the text is therefore final, and tests
        // can check it without running a frame.
        object->SetActive(false);
        text = object->AddComponent<engine::Text>();
        lockalizer = object->AddComponent<framework::BehaviourLockalizer>();
        lockalizer->AppLocalizer = localizer;
        lockalizer->DefaultValue = StringValue("Count Along");
        lockalizer->LanguageObjectPair = {"German", "French"};
        lockalizer->LocalizationValues = {StringValue("Zähl mit!"),
                                          StringValue("Comptons ensemble")};
        lockalizer->TargetBehaviour = text;
        lockalizer->TargetField = "text";
        object->SetActive(true);
    }
};

// With followDevice the localizer reports the device's language and the selected name has no
// effect; otherwise the selected name counts.
framework::AppLocalizer* MakeLocalizer(bool followDevice, const std::string& selected) {
    auto* localizer =
        engine::GameObject::Create("Localizer")->AddComponent<framework::AppLocalizer>();
    localizer->SystemLanguage = followDevice;
    localizer->SelectedLanguage = selected;
    return localizer;
}

// The first three cases ignore the device: "German" is listed, while "Default" and "Russian" are
// not and give the default text. The last two follow the device, so the selected "German" is
// passed over, and Portuguese, which has no entry, gives the default again. The locale stays en_US
// throughout, which shows that the system language's name alone decides here.
TEST_F(LocalizationTest, LockalizerWritesTheEntryOfTheLocalizersLanguage) {
    struct Case {
        bool followDevice;
        const char* selected;
        const char* device;
        const char* expected;
    };
    const Case cases[] = {
        {false, "German", "French", "Zähl mit!"},
        {false, "Default", "French", "Count Along"},
        {false, "Russian", "German", "Count Along"},
        {true, "Default", "French", "Comptons ensemble"},
        {true, "German", "Portuguese", "Count Along"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + " on a " + c.device + " device");
        SetDevice(c.device, "en_US.UTF-8");
        LocalizedTitle title(MakeLocalizer(c.followDevice, c.selected));
        EXPECT_EQ(c.expected, title.text->text);
    }
    EXPECT_EQ(0, engine_.Logs().Count("", LogLevel::Error)) << engine_.Logs().Dump();
}

// The device is German and a German entry exists, yet the default is written: the lockalizer does
// not ask the device itself when it has no localizer.
TEST_F(LocalizationTest, LockalizerWithoutALocalizerWritesItsDefault) {
    SetDevice("German", "de_DE.UTF-8");
    LocalizedTitle title(nullptr);
    EXPECT_EQ("Count Along", title.text->text);
}

// A lockalizer without a localizer looks for one on the application's object and keeps it in its
// own field. The localizer must therefore be there before the title is built.
TEST_F(LocalizationTest, LockalizerTakesTheLocalizerOfTheApplicationObject) {
    auto* application = framework::EntryPointBase::Current();
    auto* localizer = application->GetGameObject()->AddComponent<framework::AppLocalizer>();
    localizer->SystemLanguage = false;
    localizer->SelectedLanguage = "German";
    LocalizedTitle title(nullptr);
    EXPECT_EQ(localizer, title.lockalizer->AppLocalizer.Get());
    EXPECT_EQ("Zähl mit!", title.text->text);
}

// Two frames after the change the French text is still there. Turning the component off and on
// makes it read the language again, which is how a caller can refresh a text.
TEST_F(LocalizationTest, LockalizerActsWhenEnabledNotWhenTheLanguageChanges) {
    SetDevice("French", "fr_FR.UTF-8");
    LocalizedTitle title(MakeLocalizer(true, "Default"));
    ASSERT_EQ("Comptons ensemble", title.text->text);
    SetDevice("German", "de_DE.UTF-8");
    engine_.Frames(2);
    EXPECT_EQ("Comptons ensemble", title.text->text);
    title.lockalizer->SetEnabled(false);
    title.lockalizer->SetEnabled(true);
    EXPECT_EQ("Zähl mit!", title.text->text);
}

// Covers numbers, a colour, a sprite and a field of a test component. Each lockalizer sits on an
// object of its own and reaches its target through TargetBehaviour, so it need not share an object
// with the component it writes to. Both objects with the targets are already active by then.
TEST_F(LocalizationTest, LockalizerWritesEveryKindOfValueIntoItsField) {
    auto* localizer = MakeLocalizer(false, "French");
    engine::GameObject* object = engine::GameObject::CreateUI("Widget");
    auto* text = object->AddComponent<engine::Text>();
    auto* badge = object->AddComponent<Badge>();
    engine::GameObject* pictureObject = engine::GameObject::CreateUI("Picture");
    auto* image = pictureObject->AddComponent<engine::Image>();
    const auto frenchTitle = Picture("fr", "title");

    SerializableValue size;
    size.Type = SerializeType::Int;
    size.IntValue = 48;
    SerializableValue tint;
    tint.Type = SerializeType::Color;
    tint.ColorValue = {1.0f, 0.5f, 0.0f, 1.0f};
    SerializableValue stars;
    stars.Type = SerializeType::Int;
    stars.IntValue = 5;
    SerializableValue picture;
    picture.Type = SerializeType::Object;
    picture.ObjectValue = frenchTitle;

    struct Case {
        engine::Component* target;
        const char* field;
        SerializableValue value;
    };
    const std::vector<Case> cases{{text, "fontSize", size},
                                  {text, "color", tint},
                                  {badge, "stars", stars},
                                  {image, "sprite", picture}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        engine::GameObject* holder =
            engine::GameObject::Create(std::string("Lockalizer ") + c.field);
        holder->SetActive(false);
        auto* lockalizer = holder->AddComponent<framework::BehaviourLockalizer>();
        lockalizer->AppLocalizer = localizer;
        lockalizer->LanguageObjectPair = {"French"};
        lockalizer->LocalizationValues = {c.value};
        lockalizer->TargetBehaviour = c.target;
        lockalizer->TargetField = c.field;
        // Activation triggers the write, so all the fields above must be set by now.
        holder->SetActive(true);
    }
    EXPECT_EQ(48, text->fontSize);
    EXPECT_EQ(glm::vec4(1.0f, 0.5f, 0.0f, 1.0f), text->color);
    EXPECT_EQ(5, badge->stars);
    // Compares pointers: the image must hold the very sprite that was handed over, not an equal
    // copy.
    EXPECT_EQ(frenchTitle, image->sprite);
    EXPECT_EQ(0, engine_.Logs().Count("", LogLevel::Error)) << engine_.Logs().Dump();
}

// A known field with a value of the wrong type gets the same message as an unknown field: text for
// "fontSize" and text for "colour" both read "has no field". So does the type number 42, which
// yields nothing that could be written to "text". A missing target or an empty field name has a
// message of its own, found before any field is looked up.
TEST_F(LocalizationTest, LockalizerThatCannotWriteLogsAnErrorAndLeavesTheFieldAlone) {
    struct Case {
        const char* field;
        bool hasTarget;
        SerializeType type;
        const char* error;
    };
    const Case cases[] = {
        {"fontSize", true, SerializeType::String, "has no field 'fontSize'"},
        {"colour", true, SerializeType::String, "has no field 'colour'"},
        {"text", true, static_cast<SerializeType>(42), "has no field 'text'"},
        {"", true, SerializeType::String, "set both TargetBehaviour and TargetField"},
        {"text", false, SerializeType::String, "set both TargetBehaviour and TargetField"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        engine_.Logs().Clear();
        engine::GameObject* object = engine::GameObject::CreateUI("Label");
        object->SetActive(false);
        auto* text = object->AddComponent<engine::Text>();
        // A recognisable starting text, so that an unwanted write of "written" would show.
        text->text = "as built";
        auto* lockalizer = object->AddComponent<framework::BehaviourLockalizer>();
        lockalizer->DefaultValue = StringValue("written");
        lockalizer->DefaultValue.Type = c.type;
        if (c.hasTarget) lockalizer->TargetBehaviour = text;
        lockalizer->TargetField = c.field;
        object->SetActive(true);
        EXPECT_EQ(1, engine_.Logs().Count(c.error, LogLevel::Error)) << engine_.Logs().Dump();
        EXPECT_EQ("as built", text->text);
        // 32 is the size a new Text starts with; the first case tries to write text into this
        // field.
        EXPECT_EQ(32, text->fontSize);
    }
}

// "French" is entry 1 of the languages, but the values end after entry 0. The lookup must not read
// past the end of the shorter list; it warns, naming the language, and uses the default instead.
TEST_F(LocalizationTest, ListedLanguageWithoutAValueUsesTheDefault) {
    framework::AppLocalizer* localizer = MakeLocalizer(false, "French");
    engine::GameObject* object = engine::GameObject::CreateUI("Title");
    object->SetActive(false);
    auto* text = object->AddComponent<engine::Text>();
    auto* lockalizer = object->AddComponent<framework::BehaviourLockalizer>();
    lockalizer->AppLocalizer = localizer;
    lockalizer->DefaultValue = StringValue("Count Along");
    lockalizer->LanguageObjectPair = {"German", "French"};
    lockalizer->LocalizationValues = {StringValue("Zähl mit!")};
    lockalizer->TargetBehaviour = text;
    lockalizer->TargetField = "text";
    object->SetActive(true);
    EXPECT_EQ("Count Along", text->text);
    EXPECT_EQ(1, engine_.Logs().Count("no value for 'French'", LogLevel::Warning));
}

}  // namespace
