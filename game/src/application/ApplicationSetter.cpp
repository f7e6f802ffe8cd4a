/*
 * Hands the page, pop-up, animation and music templates held by this object over to an
 * application, and remembers that application in App.
 */
#include "game/application/ApplicationSetter.h"

#include "engine/core/Log.h"

namespace game {

void ApplicationSetter::InitApp(ApplicationRoot* application) {
    // App is set before the check, so a null argument also clears the former application.
    App = application;
    if (!application) {
        engine::Log::Error("ApplicationSetter: no application to set the templates on");
        return;
    }
    // The copies are unconditional: a template left empty here replaces one the application
    // already had.
    application->RateUsTemplate = RateUsTemplate;
    application->LoadingSplashScreenTemplate = LoadingSplashScreenTemplate;
    application->ChildLockTemplate = ChildLockTemplate;
    application->MoreGamesTemplate = MoreGamesTemplate;
    application->ImagePopUpTemplate = ImagePopUpTemplate;
    application->InputPopUpTemplate = InputPopUpTemplate;
    application->PopUpTemplate = PopUpTemplate;
    application->SettingsTemplate = SettingsTemplate;
    application->SplashScreenTemplate = SplashScreenTemplate;
    application->TapAnimationTemplate = TapAnimationTemplate;
    application->DragAnimationTemplate = DragAnimationTemplate;
    application->DragRightAnimationTemplate = DragRightAnimationTemplate;
    application->MusicTemplate = MusicTemplate;
}

}  // namespace game
