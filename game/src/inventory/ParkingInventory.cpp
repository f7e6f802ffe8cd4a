/*
 * Supplies SpritePathInventory with six car wheel sprite paths, in number order from 1 to 6, and
 * adds nothing else.
 */
#include "game/inventory/ParkingInventory.h"

namespace game {

ParkingInventory::ParkingInventory()
    : SpritePathInventory({"Graphics/6_Cars/Cars_wheels_1", "Graphics/6_Cars/Cars_wheels_2",
                           "Graphics/6_Cars/Cars_wheels_3", "Graphics/6_Cars/Cars_wheels_4",
                           "Graphics/6_Cars/Cars_wheels_5", "Graphics/6_Cars/Cars_wheels_6"}) {}

}  // namespace game
