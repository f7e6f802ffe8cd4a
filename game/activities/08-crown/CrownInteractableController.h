#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/activity/RaycastInteractableController.h"
#include "game/inventory/CrownIventory.h"
#include "library/effects/SoundEffect.h"

namespace game {

class IItem;
class StoneController;

// Activity 8: gems are dragged out of the strip onto the crown. A gem let go on the socket of
// its own kind is set there; let go on a socket of another kind, or off the crown, it goes
// back to the strip.
class CrownInteractableController : public RaycastInteractableController {
public:
    // Optional: played when a gem is picked up.
    engine::Ref<library::SoundEffect> grab;
    // Optional: played when a gem is set in its socket.
    engine::Ref<library::SoundEffect> gemPlace;

    CrownIventory& Inventory() { return *inventoryController; }

    void OnItemSelected(IItem* item);
    void OnItemCompleted(IItem* item, glm::vec3 position);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The front-most socket under a screen position; anything else hit there (the crown, the
    // strip) is looked through. nullptr when no socket is hit.
    StoneController* SocketAt(const glm::vec3& position);

    std::unique_ptr<CrownIventory> inventoryController = std::make_unique<CrownIventory>();
};

}  // namespace game
