#pragma once

#include <array>
#include <string>

#include "game/inventory/InventoryController.h"

namespace game {

// The strip of activity 3: parts 1 to 3 of each of the three rockets, in a new random order
// at every fill. An item's PartId is its part, its BaseId its rocket.
class RocketsInventory : public InventoryController {
public:
    static constexpr int RocketsCount = 3;
    static constexpr int PartsCount = 3;
    using PartPaths = std::array<std::string, PartsCount>;

    // The picture of part `partId` (1 to 3) of rocket `rocketId` (1 to 3).
    static std::string PartSpritePath(int rocketId, int partId);

protected:
    void FillItems() override;

private:
    void AddItem(IItem::SpritePtr sprite, int partId, int rocketId);

    const PartPaths _inventoryRocket1SpritePathes{PartSpritePath(1, 1), PartSpritePath(1, 2),
                                                  PartSpritePath(1, 3)};
    const PartPaths _inventoryRocket2SpritePathes{PartSpritePath(2, 1), PartSpritePath(2, 2),
                                                  PartSpritePath(2, 3)};
    const PartPaths _inventoryRocket3SpritePathes{PartSpritePath(3, 1), PartSpritePath(3, 2),
                                                  PartSpritePath(3, 3)};
};

}  // namespace game
