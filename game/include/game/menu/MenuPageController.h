#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "framework/navigation/PageBase.h"

namespace game {

class LanguageMenu;
class LanguagesButton;
class LevelSelectionPopUp;
class NextStepButton;
class PlayButton;

// The main menu page: the play button opens the level selection, the language
// button its menu, the next-step button its pop-up.
class MenuPageController : public framework::PageBase {
public:
    engine::Ref<game::PlayButton> PlayButton;
    engine::Ref<engine::GameObject> LevelSelectionPopUp;
    engine::Prefab LanguagesPopUp;
    engine::Ref<game::NextStepButton> NextStepButton;
    engine::Prefab NextStepPopUp;
    engine::Ref<game::LanguagesButton> LanguagesButton;

    void SetLevelSelectionPopUp(bool show);
    void SetLanguageSelectionPopUp();

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenNextStep();
    // The language button's flag follows every choice in the language menu.
    void RefreshIndicatorOnChoice();

    engine::Ref<engine::GameObject> _cashedLanguagesPopUpObject;
    engine::Ref<LanguageMenu> _cashedLanguagesPopUp;
    engine::Ref<game::LevelSelectionPopUp> _levelSelectionPopUp;
};

}  // namespace game
