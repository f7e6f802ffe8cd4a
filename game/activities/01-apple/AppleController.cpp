/*
 * Accepts one tap at a time and counts it when its animation ends.
 */
#include "AppleController.h"

namespace game {

void AppleController::Clicked() {
    if (_isClicked) return;
    _isClicked = true;
    NeedPlayAnimation.Raise();
}

void AppleController::Complete() {
    completed_.Raise();
    _isClicked = false;
}

}  // namespace game
