#pragma once

#include "game/inventory/SpritePathInventory.h"

namespace game {

// The strip of activity 9: a food for each animal.
class FoodIventory : public SpritePathInventory {
public:
    FoodIventory();
};

}  // namespace game
