#pragma once

#include "game/inventory/Item.h"

namespace game {

// An item the child drags out of the strip onto a target in the scene.
class DragableItem : public Item {
public:
    using Item::Item;

    // Shows the game sprite (or keeps the inventory one) and raises Selected.
    void BeginDrag() override;
    void Drag(glm::vec3 position) override;
    // Back to the inventory sprite, then Completed at the drop position.
    void EndDrag(glm::vec3 position) override;
    void MoveItem(glm::vec3 position) override;
};

}  // namespace game
