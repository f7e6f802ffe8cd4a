/*
 * Fills the strip with draggable wheels that share one sprite and differ in base id, counted from
 * 1.
 */
#include "game/inventory/BolidInventory.h"

#include <memory>

#include "game/inventory/DragableItem.h"

namespace game {

void BolidInventory::FillItems() {
    IItem::SpritePtr wheel = LoadSprite(InventoryWheelSpritePath);
    for (int baseId = 1; baseId <= WheelsCount; ++baseId)
        AddItem(std::make_shared<DragableItem>(wheel, baseId));
}

}  // namespace game
