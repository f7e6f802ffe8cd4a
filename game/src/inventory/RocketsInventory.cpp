/*
 * Fills the strip with the parts of several rockets as draggable items, then mixes their order.
 */
#include "game/inventory/RocketsInventory.h"

#include <memory>

#include "game/inventory/DragableItem.h"
#include "library/utility/ListExtendedMethods.h"

namespace game {

std::string RocketsInventory::PartSpritePath(int rocketId, int partId) {
    // Rocket 2, part 4 gives "Graphics/3_Rocket/rocket_2_part_4".
    return "Graphics/3_Rocket/rocket_" + std::to_string(rocketId) + "_part_" +
           std::to_string(partId);
}

void RocketsInventory::FillItems() {
    const PartPaths* rockets[RocketsCount] = {&_inventoryRocket1SpritePathes,
                                              &_inventoryRocket2SpritePathes,
                                              &_inventoryRocket3SpritePathes};
    for (int part = 1; part <= PartsCount; ++part) {
        for (int rocket = 1; rocket <= RocketsCount; ++rocket) {
            // Ids count from 1 but the arrays from 0. The rocket is the base id, so part 2 of
            // rocket 3 gets the item id 23.
            AddItem(LoadSprite((*rockets[rocket - 1])[static_cast<size_t>(part - 1)]), part,
                    rocket);
        }
    }
    // Shuffled before Init announces the list, so the views appear in the mixed order.
    library::ListExtendedMethods::Shuffle(items);
}

void RocketsInventory::AddItem(IItem::SpritePtr sprite, int partId, int rocketId) {
    InventoryController::AddItem(
        std::make_shared<DragableItem>(partId, std::move(sprite), rocketId));
}

}  // namespace game
