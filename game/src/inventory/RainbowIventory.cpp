/*
 * Supplies SpritePathInventory with seven paint sprite paths, listed in rainbow order from red to
 * purple, and adds no further behaviour.
 */
#include "game/inventory/RainbowIventory.h"

namespace game {

RainbowIventory::RainbowIventory()
    : SpritePathInventory({"Graphics/7_Rainbow/red_paint", "Graphics/7_Rainbow/orange_paint",
                           "Graphics/7_Rainbow/yellow_paint", "Graphics/7_Rainbow/green_paint",
                           "Graphics/7_Rainbow/azur_paint", "Graphics/7_Rainbow/blue_paint",
                           "Graphics/7_Rainbow/purple_paint"}) {}

}  // namespace game
