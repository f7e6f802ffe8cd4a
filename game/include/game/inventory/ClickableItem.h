#pragma once

#include "game/inventory/Item.h"

namespace game {

// An item used up by a single tap.
class ClickableItem : public Item {
public:
    ClickableItem(int partId, SpritePtr inventorySprite, int baseId)
        : Item(partId, std::move(inventorySprite), baseId) {}
    ClickableItem(SpritePtr inventorySprite, int baseId)
        : Item(std::move(inventorySprite), baseId) {}

    // Selected, then Completed at the tap's position.
    void Click(glm::vec3 position) override;
};

}  // namespace game
