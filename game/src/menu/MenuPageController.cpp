/*
 * Connects the menu page's buttons to the pop-ups they open. Each opener appends the pop-up it
 * shows to PopUps, provided the expected component is found on the object. The level selection
 * object already exists and is only switched on or off, while the other two are added under the
 * root on demand. The language pop-up is kept for reuse; the next-step one is added anew on each
 * click.
 */
#include "game/menu/MenuPageController.h"

#include "game/application/ApplicationRoot.h"
#include "game/menu/LanguageMenu.h"
#include "game/menu/LanguagesViewer.h"
#include "game/menu/LevelSelectionPopUp.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/NextStepPopUp.h"
#include "library/scene/EngineTools.h"

namespace game {

void MenuPageController::Awake() {
    framework::PageBase::Awake();
    auto* application = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
    // A current entry point that is not an ApplicationRoot fails the cast, and the pop-up is then
    // hidden, just as with the flag unset.
    SetLevelSelectionPopUp(application && application->OpenLoadSelectionPopUp);
}

void MenuPageController::Start() {
    // The callbacks hold this Ref and test it, so a click after the controller has gone does
    // nothing.
    engine::Ref<MenuPageController> self(this);
    if (PlayButton) {
        PlayButton->OnPlayButtonClickAction = [self] {
            if (self) self->SetLevelSelectionPopUp(true);
        };
    }
    if (LanguagesButton) {
        LanguagesButton->OnLanguageButtonClickAction = [self] {
            if (self) self->SetLanguageSelectionPopUp();
        };
    }
    if (NextStepButton) {
        NextStepButton->OnClickAction = [self] {
            if (self) self->OpenNextStep();
        };
    }
}

void MenuPageController::OpenNextStep() {
    engine::GameObject* copy = library::EngineTools::AddChildToRoot(NextStepPopUp);
    if (!copy) return;
    if (auto* popUp = copy->GetComponent<game::NextStepPopUp>()) PopUps.emplace_back(popUp);
}

void MenuPageController::SetLevelSelectionPopUp(bool show) {
    if (!LevelSelectionPopUp) return;
    LevelSelectionPopUp->SetActive(show);
    if (!_levelSelectionPopUp) {
        _levelSelectionPopUp = LevelSelectionPopUp->GetComponent<game::LevelSelectionPopUp>();
    }
    if (show && _levelSelectionPopUp) PopUps.emplace_back(_levelSelectionPopUp.Get());
}

void MenuPageController::RefreshIndicatorOnChoice() {
    if (!_cashedLanguagesPopUp || !LanguagesButton) return;
    engine::Ref<LanguagesViewer> viewer(LanguagesButton->GetComponent<LanguagesViewer>());
    _cashedLanguagesPopUp->LanguageChosen.Subscribe([viewer](const std::string&) {
        if (viewer) viewer->UpdateImage();
    });
}

void MenuPageController::SetLanguageSelectionPopUp() {
    // Creation and the LanguageChosen subscription happen together, so reopening the kept pop-up
    // does not subscribe a second time.
    if (!_cashedLanguagesPopUpObject) {
        _cashedLanguagesPopUpObject = library::EngineTools::AddChildToRoot(LanguagesPopUp);
        if (!_cashedLanguagesPopUpObject) return;
        _cashedLanguagesPopUp = _cashedLanguagesPopUpObject->GetComponent<LanguageMenu>();
        RefreshIndicatorOnChoice();
    }
    _cashedLanguagesPopUpObject->SetActive(true);
    if (_cashedLanguagesPopUp) PopUps.emplace_back(_cashedLanguagesPopUp.Get());
}

}  // namespace game
