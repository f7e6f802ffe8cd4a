#include "WindowController.h"

namespace game {

void WindowController::OnPointerClick(engine::PointerEventData&) { Clicked.Raise(this); }

void WindowController::Hide() {
    // Two taps in one frame reach the window before its light has gone out.
    if (_isDark) return;
    _isDark = true;
    Hided.Raise();
}

}  // namespace game
