/*
 * Turns a list of sprite paths into inventory items, numbered from 1 in the order of the list.
 */
#include "game/inventory/SpritePathInventory.h"

#include <memory>

#include "game/inventory/DragableItem.h"

namespace game {

void SpritePathInventory::FillItems() {
    for (size_t i = 0; i < spritePaths_.size(); ++i) {
        AddItem(
            std::make_shared<DragableItem>(LoadSprite(spritePaths_[i]), static_cast<int>(i) + 1));
    }
}

}  // namespace game
