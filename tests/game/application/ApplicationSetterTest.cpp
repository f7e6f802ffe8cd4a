/*
 * Checks that InitApp hands every template of the setter to the application, empty ones included,
 * and that it refuses a missing application. The tests walk one table of paired member pointers,
 * so each field gets the same checks and a failure names its row. The fixture supplies a fresh
 * engine, an inactive application object and a setter for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/ApplicationSetter.h"
#include "testkit/TestEngine.h"

using namespace engine;
using game::ApplicationRoot;
using game::ApplicationSetter;

namespace {

// A row ties a field of the setter to its counterpart in the application through member pointers,
// so one loop can write the first and read the second.
struct TemplateField {
    const char* name;
    Prefab ApplicationSetter::*source;
    Prefab ApplicationRoot::*target;
};

// The tests cover just the fields listed here, so a new template needs its own row to be checked.
const std::vector<TemplateField> kFields = {
    {"RateUs", &ApplicationSetter::RateUsTemplate, &ApplicationRoot::RateUsTemplate},
    {"LoadingSplashScreen", &ApplicationSetter::LoadingSplashScreenTemplate,
     &ApplicationRoot::LoadingSplashScreenTemplate},
    {"ChildLock", &ApplicationSetter::ChildLockTemplate, &ApplicationRoot::ChildLockTemplate},
    {"MoreGames", &ApplicationSetter::MoreGamesTemplate, &ApplicationRoot::MoreGamesTemplate},
    {"ImagePopUp", &ApplicationSetter::ImagePopUpTemplate, &ApplicationRoot::ImagePopUpTemplate},
    {"InputPopUp", &ApplicationSetter::InputPopUpTemplate, &ApplicationRoot::InputPopUpTemplate},
    {"PopUp", &ApplicationSetter::PopUpTemplate, &ApplicationRoot::PopUpTemplate},
    {"Settings", &ApplicationSetter::SettingsTemplate, &ApplicationRoot::SettingsTemplate},
    {"SplashScreen", &ApplicationSetter::SplashScreenTemplate,
     &ApplicationRoot::SplashScreenTemplate},
    {"TapAnimation", &ApplicationSetter::TapAnimationTemplate,
     &ApplicationRoot::TapAnimationTemplate},
    {"DragAnimation", &ApplicationSetter::DragAnimationTemplate,
     &ApplicationRoot::DragAnimationTemplate},
    {"DragRightAnimation", &ApplicationSetter::DragRightAnimationTemplate,
     &ApplicationRoot::DragRightAnimationTemplate},
    {"Music", &ApplicationSetter::MusicTemplate, &ApplicationRoot::MusicTemplate},
};

class ApplicationSetterTest : public ::testing::Test {
protected:
    ApplicationSetterTest() {
        // The scene comes first because the objects created below need one to live in.
        engine.MakeScene();
        // Kept inactive, so the application object does not start up.
        GameObject* appObject = GameObject::Create("Application");
        // The order matters: the object is switched off before the component is added, so
        // ApplicationRoot never finds itself on an active object.
        appObject->SetActive(false);
        app = appObject->AddComponent<ApplicationRoot>();
        setter = GameObject::Create("Setter")->AddComponent<ApplicationSetter>();
    }

    testkit::TestEngine engine;
    ApplicationRoot* app = nullptr;
    ApplicationSetter* setter = nullptr;
};

TEST_F(ApplicationSetterTest, CopiesEveryTemplateIntoTheFieldOfTheSameName) {
    for (const TemplateField& field : kFields) {
        std::string name = field.name;
        // Each prefab gets its own name and a factory whose object has a different one, such as
        // "PopUp" and "PopUp copy". This way a swapped field is noticed, and so is a copy that
        // carries the name without the factory.
        setter->*field.source = Prefab(name, [name] { return GameObject::Create(name + " copy"); });
    }
    setter->InitApp(app);

    EXPECT_EQ(app, setter->App.Get());
    for (const TemplateField& field : kFields) {
        SCOPED_TRACE(field.name);
        const Prefab& copied = app->*field.target;
        EXPECT_EQ(field.name, copied.Name());
        ASSERT_TRUE(static_cast<bool>(copied));
        // Only building an instance proves that the factory came along, as the name alone could
        // have been copied without it.
        GameObject* instance = copied.Instantiate();
        ASSERT_NE(nullptr, instance);
        EXPECT_EQ(std::string(field.name) + " copy", instance->Name());
    }
}

TEST_F(ApplicationSetterTest, EmptyTemplatesClearTheApplicationsOnes) {
    // These prefabs have a name but no factory, so they already count as empty; what has to change
    // in them is the name.
    for (const TemplateField& field : kFields) app->*field.target = Prefab(field.name, nullptr);
    // One field gets a working factory, so the test also shows that a usable template is
    // overwritten by an empty one.
    app->TapAnimationTemplate = Prefab("Old", [] { return GameObject::Create("Old"); });
    setter->InitApp(app);
    for (const TemplateField& field : kFields) {
        SCOPED_TRACE(field.name);
        EXPECT_FALSE(static_cast<bool>(app->*field.target));
        // The name must go too, or the field would still look like the template it held before.
        EXPECT_EQ("", (app->*field.target).Name());
    }
}

TEST_F(ApplicationSetterTest, NoApplicationIsLoggedAndChangesNothing) {
    setter->InitApp(nullptr);
    // The setter's own reference stays empty, and the single error is the only trace of the call.
    EXPECT_FALSE(setter->App);
    EXPECT_EQ(1, engine.Logs().Count("ApplicationSetter", LogLevel::Error));
}

}  // namespace
