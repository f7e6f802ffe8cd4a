/*
 * Turns drag calls into item events, swapping the picture at both ends of a drag.
 */
#include "game/inventory/DragableItem.h"

namespace game {

void DragableItem::BeginDrag() {
    // Without a game sprite the inventory picture stays in use.
    SpriteChanged().Raise(GameSprite() ? GameSprite() : InventorySprite());
    Selected().Raise(this);
}

void DragableItem::Drag(glm::vec3 position) { Moving().Raise(this, position); }

void DragableItem::EndDrag(glm::vec3 position) {
    SpriteChanged().Raise(InventorySprite());
    Completed().Raise(this, position);
}

void DragableItem::MoveItem(glm::vec3 position) { Move().Raise(position); }

}  // namespace game
