/*
 * Supplies nine wagon pictures to SpritePathInventory; their order matters, since FillItems makes
 * wagon_1 item 1 and wagon_9 item 9.
 */
#include "game/inventory/TrainInventory.h"

namespace game {

TrainInventory::TrainInventory()
    : SpritePathInventory(
          {"Graphics/5_Train/wagon_1", "Graphics/5_Train/wagon_2", "Graphics/5_Train/wagon_3",
           "Graphics/5_Train/wagon_4", "Graphics/5_Train/wagon_5", "Graphics/5_Train/wagon_6",
           "Graphics/5_Train/wagon_7", "Graphics/5_Train/wagon_8", "Graphics/5_Train/wagon_9"}) {}

}  // namespace game
