#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/RaycastInteractableController.h"
#include "game/inventory/BolidInventory.h"
#include "library/effects/SoundEffect.h"

namespace engine {
class Transform;
}

namespace game {

class IItem;
class WheelController;

// Activity 4: new wheels are dragged out of the strip and let go above it; each replaces the
// racing car's old wheel nearest to where it was let go. At the win the car drives off to
// the left.
class BolidInteractableController : public RaycastInteractableController {
public:
    static constexpr double PRELUNCH_DELAY = 1.5;  // before the car leaves

    // A wheel let go above this object's world height goes onto the car.
    engine::Ref<engine::Transform> TopInventoryBorder;
    engine::Ref<engine::Transform> bolid;
    // The car's speed when it leaves, in world units a second.
    float speed = 2.0f;
    // Optional sounds.
    engine::Ref<library::SoundEffect> grabItem;
    engine::Ref<library::SoundEffect> carAppear;
    engine::Ref<library::SoundEffect> carLeave;

    BolidInventory& Inventory() { return *inventory; }
    // The old wheels still on the car.
    const std::vector<engine::Ref<WheelController>>& OldWheels() const { return wheelControllers; }

    void OnInventoryItemCompleted(IItem* item, glm::vec3 position);
    void OnItemSelected(IItem*) {}
    void OnNeedGetItemFromInventory(int id);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnStartGame() override;
    void OnPlayFinishAnimation() override;

private:
    void OnBolidArrived();
    void OnBolidAway();
    engine::Routine MoveBolid(glm::vec3 targetPosition, std::function<void()> onFinished);
    void StopListening();
    // The old wheel nearest to `position`, the earliest of equally near ones; nullptr when
    // every wheel is new.
    WheelController* NearestOldWheel(const glm::vec3& position) const;

    std::unique_ptr<BolidInventory> inventory = std::make_unique<BolidInventory>();
    std::vector<engine::Ref<WheelController>> wheelControllers;
    bool listening_ = false;
};

}  // namespace game
