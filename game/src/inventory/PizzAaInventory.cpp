/*
 * Supplies SpritePathInventory with twelve pizza topping sprite paths. The names follow no single
 * pattern, as some carry a number before or after the "on" part, so they are written out rather
 * than built in a loop.
 */
#include "game/inventory/PizzAaInventory.h"

namespace game {

PizzAaInventory::PizzAaInventory()
    : SpritePathInventory({"Graphics/10_Pizza/bacon_on", "Graphics/10_Pizza/basil_on",
                           "Graphics/10_Pizza/black_olive_on", "Graphics/10_Pizza/cheese_on",
                           "Graphics/10_Pizza/chili_on", "Graphics/10_Pizza/green_olive_on",
                           "Graphics/10_Pizza/mushroom_1_on", "Graphics/10_Pizza/onion_on_1",
                           "Graphics/10_Pizza/pepper_3_on", "Graphics/10_Pizza/pepperoni_1_on",
                           "Graphics/10_Pizza/tomato_1_on", "Graphics/10_Pizza/shrimp_on"}) {}

}  // namespace game
