#pragma once

#include <string>

#include "framework/application/ApplicationBase.h"
#include "game/application/OptionsProvider.h"
#include "game/tutorial/TutorialHandTemplates.h"

namespace framework {
class PopUpBase;
}

namespace game {

// The game's application object: its settings, the numbers language, the
// game's navigation controller and the templates the activities need.
class ApplicationRoot : public framework::ApplicationBase {
public:
    static constexpr const char* MAIN_MENU_SCENE_NAME = "MainMenu";
    static constexpr int MAIN_MENU_SCENE_INDEX = 0;
    static constexpr int MAX_ACTIVITIES_COUNT = 20;
    static constexpr const char* DefaultLanguage = "Default";

    // The same store as EntryPointBase::Options(), typed as the game's.
    static OptionsProvider* AppOptions();

    int PreviousLevelIndex = -1;
    // The numbers language, which is also the folder of the number sounds.
    std::string SoundsPath;
    // Set once an activity was chosen: the main menu reopens the level selection.
    bool OpenLoadSelectionPopUp = false;
    // The tutorial hands; a scene may set its own.
    engine::Prefab TapAnimationTemplate = TutorialHandTemplates::Tap();
    engine::Prefab DragAnimationTemplate = TutorialHandTemplates::Drag();
    engine::Prefab DragRightAnimationTemplate = TutorialHandTemplates::DragRight();
    engine::Prefab MusicTemplate;
    // Registers the rating notice among the start-up notices. The game leaves it off; only a
    // test configuration switches it on.
    bool OfferRatingNotice = false;

    // Makes `language` the numbers language and stores it.
    void SaveLanguage(const std::string& language);
    framework::NavigationControllerBase* InitNavigationController() override;
    void OnAppStarted() override;
    void FillNotifies() override;
    // Opens the more-games page over the active page, as one of its pop-ups; nullptr (logged)
    // without a page or a MoreGamesTemplate.
    framework::PopUpBase* ShowMoreGames();

    // The numbers language for a device language on first start.
    static std::string LanguageForSystem(const std::string& systemLanguage);

protected:
    void Awake() override;

private:
    // From the device language on first start; a stored one the table lacks becomes Default.
    void ChooseNumbersLanguage();
};

}  // namespace game
