#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/activity/RaycastInteractableController.h"

namespace engine {
class Transform;
}

namespace library {
class SoundEffect;
}

namespace game {
class AnimationPlayer;
class SteamController;
}  // namespace game

namespace game::hays {

class CarController;
class HayController;

// Activity 15: heaps of hay lie beside a car. A tap makes a heap a neat stack; a stack
// dragged onto the car takes the next free place of its load and counts one, and one let go
// anywhere else glides back. Once every heap is a stack the hand shows the dragging. At the
// win the car's engine starts: it shakes, puffs and drives away.
class HaysInteractableControllers : public RaycastInteractableController {
public:
    engine::Ref<CarController> carController;
    // The car's puffs (optional).
    engine::Ref<game::SteamController> steamController;
    // A dragged stack is moved here, above the rest of the scene.
    engine::Ref<engine::Transform> parent;
    // Optional sounds: a heap tapped, a stack landing on the car, the car's engine at the win.
    engine::Ref<library::SoundEffect> collectWheat;
    engine::Ref<library::SoundEffect> dropWheat;
    engine::Ref<library::SoundEffect> carLeave;
    engine::Ref<game::AnimationPlayer> AnimationPlayer;

    // The hay of this run, in the scene's order.
    const std::vector<engine::Ref<HayController>>& Hays() const { return hayControllers; }
    int ClickedHaysCount() const { return _clickedHaysCount; }

    void OnHayClicked(HayController* hay);
    void OnPressDown(glm::vec3 position, HayController* hay);
    void OnHayStartedDrag(HayController* hay);
    void OnHayDragged(glm::vec3 position, HayController* hay);
    void OnHayEndDrag(glm::vec3 position, HayController* hay);

protected:
    void OnStartGame() override;
    void OnPlayFinishAnimation() override;
    void OnDestroy() override;

private:
    // The front-most car under a screen position; nullptr when there is none.
    CarController* CarAt(const glm::vec3& position);
    // The stack's hint from now on shows how to drag it.
    void TeachDragging(HayController& hay);
    void Unsubscribe(HayController& hay);
    void FinishWinAnimation();

    std::vector<engine::Ref<HayController>> hayControllers;
    int _clickedHaysCount = 0;
};

}  // namespace game::hays
