#pragma once

#include "library/views/BaseViewer.h"

namespace game {

// The window shown when an activity is won: next, restart, or back. For a moment after it
// appears it takes no touches, so a child still tapping at the activity does not press a button
// that came up under the finger.
class WinWindow : public library::BaseViewer {
public:
    static constexpr float TouchGuardSeconds = 0.5f;

    void Show() override;
    void OnNextButtonClicked();
    void OnPreviousButtonClicked();
    void OnRestartButtonClicked();

protected:
    void OnEnable() override;

private:
    void NavigateToActivity(int number);
    int _currentLevelIndex = 0;
};

}  // namespace game
