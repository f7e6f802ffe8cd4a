/*
 * Shows a level number on the loading view as digit pictures. SetNumber picks one layout:
 * Container4 for 0, Container1 for one digit, Container2 and Container3 for tens and units. A
 * number that fits no branch, such as a negative one, leaves the images unchanged.
 */
#include "game/loading/LoadingAnimationController.h"

namespace game {

void LoadingAnimationController::Enable(engine::Image* image, bool enabled) {
    if (image) image->SetEnabled(enabled);
}

// Digits count from the right, starting at 1: GetDigit(14, 2) divides by 10 and gives 1,
// GetDigit(14, 1) gives 4.
int LoadingAnimationController::GetDigit(int number, int digit) {
    int divisor = 1;
    for (int i = 1; i < digit; ++i) divisor *= 10;
    return (number / divisor) % 10;
}

void LoadingAnimationController::SetNumber(int number) {
    int sprites = static_cast<int>(NumbersSprites.size());
    if (number == 0) {
        Enable(Container1.Get(), false);
        Enable(Container2.Get(), false);
        Enable(Container3.Get(), false);
        Enable(Container4.Get(), true);
    } else if (number >= 1 && number <= 9 && number < sprites) {
        Enable(Container1.Get(), true);
        if (Container1) Container1->sprite = NumbersSprites[static_cast<size_t>(number)];
        Enable(Container2.Get(), false);
        Enable(Container3.Get(), false);
        Enable(Container4.Get(), false);
    } else if (number >= 10 && sprites == 10) {
        Enable(Container1.Get(), false);
        Enable(Container4.Get(), false);
        Enable(Container2.Get(), true);
        Enable(Container3.Get(), true);
        if (Container2)
            Container2->sprite = NumbersSprites[static_cast<size_t>(GetDigit(number, 2))];
        if (Container3)
            Container3->sprite = NumbersSprites[static_cast<size_t>(GetDigit(number, 1))];
    }
}

}  // namespace game
