#pragma once

#include "game/inventory/SpritePathInventory.h"

namespace game {

// The strip of activity 6: a wheel for each of the six cars.
class ParkingInventory : public SpritePathInventory {
public:
    ParkingInventory();
};

}  // namespace game
