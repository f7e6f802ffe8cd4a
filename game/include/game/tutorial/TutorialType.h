#pragma once

namespace game {

// Where a tutorial player finds the target of its next hint.
enum class TutorialType {
    GameViewByActive = 0,      // the first active, not completed of the player's targets
    GameViewByTargetId = 1,    // the player's target at TargetId
    InventoryByPositionX = 2,  // the first strip item inside the player's window
    InventoryByTargetId = 3,   // the strip item whose id is TargetId
};

}  // namespace game
