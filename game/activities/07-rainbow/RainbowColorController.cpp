/*
 * Plays the optional paint sound and raises ColorChanged; counting comes later, through
 * Complete().
 */
#include "RainbowColorController.h"

#include "library/effects/SoundEffect.h"

namespace game {

void RainbowColorController::SetColor(int id) {
    if (paint) paint->Play();
    ColorChanged.Raise(id);
}

}  // namespace game
