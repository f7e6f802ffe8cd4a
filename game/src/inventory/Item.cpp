#include "game/inventory/Item.h"

#include <string>

namespace game {

Item::Item(int partId, SpritePtr inventorySprite, int baseId)
    : partId_(partId), baseId_(baseId), inventorySprite_(std::move(inventorySprite)) {}

Item::Item(SpritePtr inventorySprite, int baseId) : Item(0, std::move(inventorySprite), baseId) {}

Item::Item(SpritePtr inventorySprite, SpritePtr gameSprite, int baseId)
    : Item(0, std::move(inventorySprite), baseId) {
    gameSprite_ = std::move(gameSprite);
}

int Item::Id() const {
    // A part id of 0 adds no digit, so the id is then the base id itself.
    std::string digits = (partId_ == 0 ? "" : std::to_string(partId_)) + std::to_string(baseId_);
    return std::stoi(digits);
}

}  // namespace game
