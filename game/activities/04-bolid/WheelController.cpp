/*
 * A click replaces the wheel once, setting the flag before the events so that a repeated call
 * during them is refused.
 */
#include "WheelController.h"

namespace game {

void WheelController::OnClicked() {
    if (isWeelChanged) return;
    isWeelChanged = true;
    if (tireInstall) tireInstall->Play();
    OldWheelRemoved.Raise();
    NewWheelSetted.Raise(id);
}

}  // namespace game
