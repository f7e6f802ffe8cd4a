#pragma once

#include "library/views/BaseViewer.h"

namespace game {

// The window shown when an activity is won: next, restart, or back.
class WinWindow : public library::BaseViewer {
public:
    void Show() override;
    void OnNextButtonClicked();
    void OnPreviousButtonClicked();
    void OnRestartButtonClicked();

private:
    void NavigateToActivity(int number);
    int _currentLevelIndex = 0;
};

}  // namespace game
