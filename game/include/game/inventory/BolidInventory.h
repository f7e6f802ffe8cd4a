#pragma once

#include "game/inventory/InventoryController.h"

namespace game {

// The strip of activity 4: four new wheels for the racing car, all with one picture.
class BolidInventory : public InventoryController {
public:
    static constexpr const char* InventoryWheelSpritePath = "Graphics/4_Bolid/new_wheel_1";
    static constexpr int WheelsCount = 4;

protected:
    void FillItems() override;
};

}  // namespace game
