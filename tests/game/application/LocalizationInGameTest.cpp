/*
 * Runs the game on a French device, adds a picture and a text to the main menu page and checks
 * that both are localized through the running application. The device is then switched to German
 * and the picture must follow without a restart. Words and GamePicture build the values the
 * components are given or compared with.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/application/EntryPointBase.h"
#include "framework/localization/AppLocalizer.h"
#include "framework/localization/BehaviourLockalizer.h"
#include "framework/localization/LocaleEnvironment.h"
#include "framework/localization/LocalizeImage.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "gamekit/GameSession.h"

namespace {

framework::SerializableValue Words(const std::string& text) {
    framework::SerializableValue value;
    value.Type = framework::SerializeType::String;
    value.StringValue = text;
    return value;
}

// Asks the running game's own loader for the picture, so it needs a live session. The tests
// compare the sprites by pointer, which relies on the loader returning the same object for the
// same path.
std::shared_ptr<engine::Sprite> GamePicture(const std::string& code, const std::string& key) {
    return framework::EntryPointBase::ResourcesLoader()->LoadSprite(
        framework::LocalizeImage::PicturePath(code, key));
}

TEST(LocalizationInGameTest, MainMenuWordsFollowTheDeviceThroughTheApplicationsLocalizer) {
    // Set before the session starts, so that the locale and the system language option already
    // agree on French when the game first reads them.
    LocaleEnvironment locale(nullptr, nullptr, "fr_FR.UTF-8");
    testkit::GameSession::Options options;
    options.systemLanguage = "French";
    testkit::GameSession session(options);
    ASSERT_TRUE(session.WaitForPage("MainMenu")) << session.Logs().Dump();
    auto* localizer = framework::EntryPointBase::Current()->GetComponent<framework::AppLocalizer>();
    ASSERT_NE(nullptr, localizer);
    EXPECT_TRUE(localizer->SystemLanguage);

    engine::Transform* page = session.CurrentPage()->GetTransform();
    engine::GameObject* title = engine::GameObject::CreateUI("title", page);
    // Both objects stay inactive until their fields are filled, so the components first run with
    // complete data.
    title->SetActive(false);
    auto* picture = title->AddComponent<engine::Image>();
    title->AddComponent<framework::LocalizeImage>();
    engine::GameObject* caption = engine::GameObject::CreateUI("Caption", page);
    caption->SetActive(false);
    auto* words = caption->AddComponent<engine::Text>();
    auto* lockalizer = caption->AddComponent<framework::BehaviourLockalizer>();
    lockalizer->DefaultValue = Words("Count Along");
    // The two lists are matched by position: French is entry 0 and takes "Comptons ensemble",
    // German is entry 1. They must keep the same length and order.
    lockalizer->LanguageObjectPair = {"French", "German"};
    lockalizer->LocalizationValues = {Words("Comptons ensemble"), Words("Zähl mit!")};
    lockalizer->TargetBehaviour = words;
    lockalizer->TargetField = "text";
    title->SetActive(true);
    caption->SetActive(true);
    session.Engine().Frames(1);

    // The test never sets this reference, so the component must have found the application's
    // localizer by itself.
    EXPECT_EQ(localizer, lockalizer->AppLocalizer.Get());
    EXPECT_EQ("Comptons ensemble", words->text);
    // Checked first because two missing pictures would both be null and the comparison below would
    // pass.
    ASSERT_NE(nullptr, picture->sprite);
    EXPECT_EQ(GamePicture("fr", "title"), picture->sprite);

    session.Engine()->SetSystemLanguage("German");
    // The region is dropped when the picture is chosen: de_AT leads to the "de" picture, just as
    // fr_FR led to "fr".
    locale.Set(nullptr, nullptr, "de_AT.UTF-8");
    session.Engine().Frames(1);
    EXPECT_EQ(GamePicture("de", "title"), picture->sprite);
    EXPECT_EQ(0, session.Logs().Count("LocalizeImage")) << session.Logs().Dump();
}

}  // namespace
