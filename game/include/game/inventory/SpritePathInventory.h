#pragma once

#include <string>
#include <vector>

#include "game/inventory/InventoryController.h"

namespace game {

// An inventory of draggable items, one per sprite path, with base ids 1, 2, … in path order.
class SpritePathInventory : public InventoryController {
protected:
    explicit SpritePathInventory(std::vector<std::string> spritePaths)
        : spritePaths_(std::move(spritePaths)) {}
    void FillItems() override;

private:
    const std::vector<std::string> spritePaths_;
};

}  // namespace game
