/*
 * Links the activity buttons of the level selection to the pages they open. Awake finds the
 * application, Start shows the promotion notices and subscribes the buttons, and enabling the
 * pop-up has the loading view prepared ahead.
 */
#include "game/menu/LevelSelectionPopUp.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "game/loading/LoadingViewer.h"

namespace game {

void LevelSelectionPopUp::Awake() {
    framework::PopUpBase::Awake();
    // Null when there is no application or it is of another type, so later uses test it.
    _applicationRoot = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
}

void LevelSelectionPopUp::Start() {
    framework::PopUpBase::Start();
    framework::NavigationControllerBase::CurrentPageIndex = 0;
    ShowPromoNotices();
    SetButtonsView();
    AddButtonsEvent();
}

void LevelSelectionPopUp::OnEnable() {
    framework::PopUpBase::OnEnable();
    if (auto* view = engine::FindObjectOfType<LoadingViewer>(true)) view->PrepareAhead();
}

void LevelSelectionPopUp::ShowPromoNotices() {
    engine::Scene* last = engine::Engine::Current()->Scenes().LastLoadedScene();
    // A last loaded scene other than the main menu suppresses the notices.
    if (!_applicationRoot || !_applicationRoot->PromoNotifyManager || !last ||
        last->Name() != ApplicationRoot::MAIN_MENU_SCENE_NAME) {
        return;
    }
    _applicationRoot->PromoNotifyManager->ShowPopUps();
}

void LevelSelectionPopUp::SetButtonsView() {
    for (auto& button : ActivityButtons) {
        if (button) button->SetView(true);
    }
}

void LevelSelectionPopUp::AddButtonsEvent() {
    engine::Ref<LevelSelectionPopUp> self(this);
    for (size_t i = 0; i < ActivityButtons.size(); ++i) {
        if (!ActivityButtons[i] || !ActivityButtons[i]->Button) continue;
        // Activities count from 1, so ActivityButtons[0] opens the page named "1". An empty slot
        // is skipped but keeps its number, and the buttons after it do not shift.
        int activity = static_cast<int>(i) + 1;
        // The handler tests its reference first, so a click does nothing once the pop-up is gone.
        ActivityButtons[i]->Button->onClick.Subscribe([self, activity] {
            if (self) self->OnButtonClick(activity);
        });
    }
}

void LevelSelectionPopUp::OnButtonClick(int index) {
    if (_applicationRoot) _applicationRoot->OpenLoadSelectionPopUp = true;
    const framework::PageBaseLink* link =
        CustomNavigationController::GetPageByName(std::to_string(index));
    auto* navigation = framework::EntryPointBase::NavigationController();
    if (!link || !navigation) {
        engine::Log::Error("There is no activity {0}", index);
        return;
    }
    // Copied so that the target does not depend on the pointer outlasting GoBack.
    framework::PageBaseLink target = *link;
    navigation->GoBack();
    navigation->NavitageTo(target, index);
}

void LevelSelectionPopUp::Close(std::function<void()>) { GetGameObject()->SetActive(false); }

}  // namespace game
