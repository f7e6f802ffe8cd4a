#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/popups/PopUpBase.h"
#include "game/menu/LoadActivityViewer.h"

namespace game {

class ApplicationRoot;

// The twenty activity buttons of the main menu.
class LevelSelectionPopUp : public framework::PopUpBase {
public:
    // In activity order: position 0 is activity 1.
    std::vector<engine::Ref<LoadActivityViewer>> ActivityButtons;

    // Starts activity `index` (1 to 20).
    void OnButtonClick(int index);
    void SetButtonsView();
    void AddButtonsEvent();
    // Hides the pop-up; it stays in the scene to be shown again, so `onComplete` is not run.
    void Close(std::function<void()> onComplete) override;

protected:
    void Awake() override;
    void Start() override;
    // A level may be chosen now: the loading view's pictures are made ahead.
    void OnEnable() override;

private:
    // The news and promotion notices, on the menu scene's first opening in the run.
    void ShowPromoNotices();

    engine::Ref<ApplicationRoot> _applicationRoot;
};

}  // namespace game
