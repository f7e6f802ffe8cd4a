#pragma once

#include "game/inventory/InventoryController.h"

namespace game {

// The strip of activity 18: eighteen fruits to tap into the blender, apple, banana, cherry
// and orange in turn. A tap takes a fruit at once and never locks the others.
class BlenderInventory : public InventoryController {
public:
    static constexpr const char* InventoryAppleSpritePath = "Graphics/18_Mixer/apple";
    static constexpr const char* InventoryBananaSpritePath = "Graphics/18_Mixer/banana";
    static constexpr const char* InventoryCherrySpritePath = "Graphics/18_Mixer/cherry";
    static constexpr const char* InventoryOrangeSpritePath = "Graphics/18_Mixer/orange";

    // The sprite of the next fruit in turn; advances the turn.
    IItem::SpritePtr GetCurrentItem();

protected:
    void FillItems() override;
    void OnItemSelected(IItem* item) override;
    // Lets go of the selection and completion handlers only.
    void OnReset() override;

private:
    static constexpr int _fruitsCount = 18;
    static constexpr int FirstBaseId = 2;

    IItem::SpritePtr _invetoryApple;
    IItem::SpritePtr _invetoryBanana;
    IItem::SpritePtr _invetoryCherry;
    IItem::SpritePtr _invetoryOrange;
    int _counter = 0;
};

}  // namespace game
