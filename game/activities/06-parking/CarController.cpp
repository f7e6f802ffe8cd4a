/*
 * Marks the place as taken at once, but delays its completion event until the exhaust puffs
 * finish.
 */
#include "CarController.h"

#include "game/effects/SteamController.h"
#include "library/effects/SoundEffect.h"

namespace game {

void CarController::Complete() {
    // Set before the puffs start, so a second car dropped meanwhile is refused.
    IsComplete = true;
    if (carPlace) carPlace->Play();
    if (!steamController) {
        completed_.Raise();
        return;
    }
    steamController->Activate([this] { completed_.Raise(); });
}

}  // namespace game
