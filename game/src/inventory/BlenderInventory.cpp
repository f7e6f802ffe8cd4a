/*
 * Fills the strip with clickable fruits, handing out four sprites in rotation. The sprites must be
 * loaded before the first GetCurrentItem call, which copies them.
 */
#include "game/inventory/BlenderInventory.h"

#include <memory>

#include "game/inventory/ClickableItem.h"

namespace game {

void BlenderInventory::FillItems() {
    _invetoryApple = LoadSprite(InventoryAppleSpritePath);
    _invetoryBanana = LoadSprite(InventoryBananaSpritePath);
    _invetoryCherry = LoadSprite(InventoryCherrySpritePath);
    _invetoryOrange = LoadSprite(InventoryOrangeSpritePath);
    for (int i = 0; i < _fruitsCount; ++i)
        AddItem(std::make_shared<ClickableItem>(GetCurrentItem(), FirstBaseId + i));
}

IItem::SpritePtr BlenderInventory::GetCurrentItem() {
    IItem::SpritePtr fruits[] = {_invetoryApple, _invetoryBanana, _invetoryCherry, _invetoryOrange};
    IItem::SpritePtr fruit = fruits[_counter < 3 ? _counter : 3];
    // Runs 0, 1, 2, 3 and back to 0, so the fifth fruit is an apple again when counting began at
    // 0. The counter is not reset between fills.
    _counter = _counter >= 3 ? 0 : _counter + 1;
    return fruit;
}

// ClickableItem raises no Moving event from Click, so there is no drag to follow.
void BlenderInventory::OnItemSelected(IItem*) {}

void BlenderInventory::OnReset() {
    for (const ItemPtr& item : items) ReleaseSelectionAndCompletion(*item);
}

}  // namespace game
