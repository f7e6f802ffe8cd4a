/*
 * Supplies SpritePathInventory with the eight crown stone sprite paths, listed in number order
 * from 1 to 8, and adds no behaviour of its own.
 */
#include "game/inventory/CrownIventory.h"

namespace game {

CrownIventory::CrownIventory()
    : SpritePathInventory({"Graphics/8_Crown/crown_stone_1", "Graphics/8_Crown/crown_stone_2",
                           "Graphics/8_Crown/crown_stone_3", "Graphics/8_Crown/crown_stone_4",
                           "Graphics/8_Crown/crown_stone_5", "Graphics/8_Crown/crown_stone_6",
                           "Graphics/8_Crown/crown_stone_7", "Graphics/8_Crown/crown_stone_8"}) {}

}  // namespace game
