/*
 * Supplies SpritePathInventory with nine food sprite paths from the animals folder; the
 * constructor does nothing else, so changing the set means changing this list.
 */
#include "game/inventory/FoodIventory.h"

namespace game {

FoodIventory::FoodIventory()
    : SpritePathInventory({"Graphics/9_Animals/travka2", "Graphics/9_Animals/kostochka2",
                           "Graphics/9_Animals/fish2", "Graphics/9_Animals/cheese2",
                           "Graphics/9_Animals/flower2", "Graphics/9_Animals/worm2",
                           "Graphics/9_Animals/nut2", "Graphics/9_Animals/carrots2",
                           "Graphics/9_Animals/honey2"}) {}

}  // namespace game
