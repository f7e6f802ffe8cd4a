#pragma once

#include "game/inventory/SpritePathInventory.h"

namespace game {

// The strip of activity 7: the rainbow's paint pots, red to purple.
class RainbowIventory : public SpritePathInventory {
public:
    RainbowIventory();
};

}  // namespace game
