/*
 * Turns taps and peek requests into events, letting just the first tap through.
 */
#include "HareController.h"

namespace game {

void HareController::OnClick() {
    if (isClicked) return;
    isClicked = true;
    Found.Raise(this);
}

void HareController::ShowSelf() { ShowSelfNeeded.Raise(); }

void HareController::Complete() { completed_.Raise(); }

}  // namespace game
