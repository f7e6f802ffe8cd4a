#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/activity/RaycastInteractableController.h"
#include "game/inventory/TrainInventory.h"
#include "library/effects/SoundEffect.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class IItem;
class SteamController;
class Train;
class VagonController;

// Activity 5: wagons are dragged out of the strip and let go above it; each fills the
// train's next empty place, in the train's order. At the win the locomotive puffs steam and
// the train drives off to the left.
class TrainInteractableController : public RaycastInteractableController {
public:
    engine::Ref<game::Train> train;
    // The locomotive's puffs (optional).
    engine::Ref<game::SteamController> steamController;
    // Optional sounds.
    engine::Ref<library::SoundEffect> grabItem;
    engine::Ref<library::SoundEffect> wagonPlace;
    engine::Ref<library::SoundEffect> trainLeave;
    // A wagon let go above this object's world height goes onto the train.
    engine::Ref<engine::Transform> TopInventoryBorder;

    TrainInventory& Inventory() { return *inventoryController; }
    // The places still empty, the next one first.
    const std::vector<engine::Ref<VagonController>>& EmptyPlaces() const {
        return vagonControllers;
    }

    void OnItemCompleted(IItem* item, glm::vec3 position);
    // The train picture of the wagon whose strip picture is named `inventorySpriteName`.
    static std::shared_ptr<engine::Sprite> LoadSpawnedSprite(
        const std::string& inventorySpriteName);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnPlayFinishAnimation() override;

private:
    bool AboveTheStrip(const glm::vec3& position) const;
    // The first place still empty; nullptr when every place is filled.
    VagonController* NextPlace();

    std::unique_ptr<TrainInventory> inventoryController = std::make_unique<TrainInventory>();
    std::vector<engine::Ref<VagonController>> vagonControllers;
};

}  // namespace game
