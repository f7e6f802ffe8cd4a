/*
 * Sets up the running game: options, numbers language, media player, localizer and navigation, and
 * later the start notices and the more-games pop-up. Awake fixes the order, because each step
 * builds on the one before: the options come first, the language is chosen from them, and the
 * sounds path is read from the result. The language lives in two places, SoundsPath and the stored
 * options, and SaveLanguage writes both.
 */
#include "game/application/ApplicationRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/localization/AppLocalizer.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/promotion/RateThisAppHelper.h"
#include "framework/resources/ResourcesLoaderStreamingAssets.h"
#include "game/application/CustomNavigationController.h"
#include "game/application/GameFlow.h"
#include "game/loading/LevelsLoader.h"
#include "game/sound/MediaPlayer.h"
#include "library/scene/SceneObjectExtendetMethods.h"

namespace game {

// Null when the options are unset or of another type. Awake and ChooseNumbersLanguage use the
// result unchecked, since Awake has just set the right type.
OptionsProvider* ApplicationRoot::AppOptions() { return dynamic_cast<OptionsProvider*>(Options()); }

void ApplicationRoot::Awake() {
    // An object that does not become current must leave here, or it would reset the loader and the
    // flow under the application already running.
    if (!BecomeCurrent()) return;
    // A new run: nothing of an earlier application's loads carries over.
    LevelsLoader::ResetInstance();
    GameFlow::ResetInstance();
    SetOptions(std::make_unique<OptionsProvider>(engine::Engine::Current()->Prefs()));
    ChooseNumbersLanguage();
    // Read only after the choice, which may have replaced the stored value.
    SoundsPath = AppOptions()->NumbersLanguage();
    framework::ApplicationBase::Awake();
    SetMediaPlayer(std::make_unique<game::MediaPlayer>(GetGameObject(), "Sounds/"));
    // Per-language values in the scenes follow the device unless the scene set a localizer up.
    if (!GetComponent<framework::AppLocalizer>()) {
        GetGameObject()->AddComponent<framework::AppLocalizer>();
    }
}

std::string ApplicationRoot::LanguageForSystem(const std::string& systemLanguage) {
    // A device language that merely contains "English", such as "English (UK)", gives
    // DefaultLanguage without a look at the table; so does a name the table lacks. Other names are
    // returned unchanged.
    if (systemLanguage.find("English") != std::string::npos ||
        !OptionsProvider::IsSoundsPath(systemLanguage)) {
        return DefaultLanguage;
    }
    return systemLanguage;
}

void ApplicationRoot::ChooseNumbersLanguage() {
    OptionsProvider* options = AppOptions();
    std::string stored = options->NumbersLanguage();
    // LanguageDefault means that nothing has been chosen yet, so the device language decides
    // below. A stored name the table knows is kept, whatever the device says.
    if (stored != OptionsProvider::LanguageDefault) {
        // The language names the folder its sounds are read from: only the table's names will do.
        if (!OptionsProvider::IsSoundsPath(stored)) {
            engine::Log::Warning("The stored numbers language '{0}' is unknown; {1} is used",
                                 stored, DefaultLanguage);
            options->SetNumbersLanguage(DefaultLanguage);
        }
        return;
    }
    std::string system = engine::Application::SystemLanguage();
    std::string chosen = LanguageForSystem(system);
    engine::Log::Info("Numbers language chosen from the device language '{0}': {1}", system,
                      chosen);
    options->SetNumbersLanguage(chosen);
}

void ApplicationRoot::SaveLanguage(const std::string& language) {
    engine::Log::Info("Numbers language is now {0}", language);
    SoundsPath = language;
    // Without options the new language still holds for this run through SoundsPath, but is not
    // stored.
    if (OptionsProvider* options = AppOptions()) options->SetNumbersLanguage(language);
}

framework::NavigationControllerBase* ApplicationRoot::InitNavigationController() {
    // The loader decides, not LoadType: a loader set up before this object may be of any kind.
    if (dynamic_cast<framework::ResourcesLoaderStreamingAssets*>(ResourcesLoader())) {
        auto controller = std::make_unique<CustomNavigationControllerStreamingAssets>(StartPage);
        // Set while the concrete type is at hand; after the move the local pointer is empty.
        controller->MinTimePageLoading = 2.0;
        SetNavigationController(std::move(controller));
    } else {
        SetNavigationController(std::make_unique<CustomNavigationController>(StartPage));
    }
    return NavigationController();
}

void ApplicationRoot::OnAppStarted() {
    engine::Log::Info("Application started");
    if (InitAppNotifyManager) InitAppNotifyManager->ShowPopUps();
}

void ApplicationRoot::FillNotifies() {
    framework::ApplicationBase::FillNotifies();
    // The base class has filled its own notices by now, so this switch affects the rating notice
    // alone.
    if (!OfferRatingNotice) return;
    auto rating = std::make_shared<framework::RateThisAppHelper>();
    rating->Priority = 10;
    rating->Status = framework::NotifyStatus::Optional;
    InitAppNotifyManager->Notifies.push_back(rating);
}

framework::PopUpBase* ApplicationRoot::ShowMoreGames() {
    framework::NavigationControllerBase* navigation = NavigationController();
    framework::NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
    if (!page || !MoreGamesTemplate) {
        engine::Log::Error("There is no page or no more-games template to show more games on");
        return nullptr;
    }
    auto* moreGames =
        library::SceneObjectExtendetMethods::AddChildByComponent<framework::PopUpBase>(
            page->GetGameObject(), MoreGamesTemplate, true);
    // Entered in the page's own list, so the page knows the pop-up as one of its own. A failed
    // copy is not entered, and the caller gets null.
    if (moreGames) page->PopUps.emplace_back(moreGames);
    return moreGames;
}

}  // namespace game
