#pragma once

#include "game/inventory/SpritePathInventory.h"

namespace game {

// The strip of activity 10: the pizza toppings.
class PizzAaInventory : public SpritePathInventory {
public:
    PizzAaInventory();
};

}  // namespace game
