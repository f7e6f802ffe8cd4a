#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/activity/RaycastInteractableController.h"
#include "game/inventory/RainbowIventory.h"

namespace library {
class SoundEffect;
}

namespace game {

class IItem;
class RainbowColorController;

// Activity 7: seven paint pots in the strip, one for each band of the rainbow. A pot let go
// anywhere paints the band of its colour, which fills in and then counts one.
class RainbowInteractableController : public RaycastInteractableController {
public:
    // Optional sounds, both played when a pot is picked up.
    engine::Ref<library::SoundEffect> grabItem;
    engine::Ref<library::SoundEffect> splash;

    RainbowIventory& Inventory() { return *inventoryController; }

    void OnItemSelected(IItem* item);
    void OnItemCompleted(IItem* item, glm::vec3 position);

protected:
    void OnStartGame() override;
    void OnStopGame() override;
    void OnDestroy() override;

private:
    // The first band of colour `id` that is not painted yet; nullptr when there is none.
    RainbowColorController* BandOfColour(int id);

    std::unique_ptr<RainbowIventory> inventoryController = std::make_unique<RainbowIventory>();
    bool listening_ = false;
};

}  // namespace game
