#pragma once

#include "game/inventory/SpritePathInventory.h"

namespace game {

// The strip of activity 8: the eight gems of the crown.
class CrownIventory : public SpritePathInventory {
public:
    CrownIventory();
};

}  // namespace game
