#pragma once

#include "game/inventory/SpritePathInventory.h"

namespace game {

// The strip of activity 5: the nine wagons.
class TrainInventory : public SpritePathInventory {
public:
    TrainInventory();
};

}  // namespace game
