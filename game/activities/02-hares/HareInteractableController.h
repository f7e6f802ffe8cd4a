#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/activity/InteractableController.h"
#include "library/timers/Timer.h"

namespace game {

class HareController;

// Activity 2: hares hide in the scene and one of them, chosen at random, peeks out every few
// seconds. Two hares leave the game at the start; a found hare counts one and sits down on
// the next free seat.
class HareInteractableController : public InteractableController {
public:
    // The seats of found hares, taken in list order.
    std::vector<engine::Ref<engine::Transform>> pointsToSit;
    // Seconds between two peeks.
    float timeForShow = 10.0f;
    // Seconds between the target being reached and the end of the win animation.
    float delayBeforeEnd = 0.5f;

    // The hares in play that have not been found yet.
    const std::vector<engine::Ref<HareController>>& Hares() const { return hareControllers; }
    // Restarts the peek countdown; `callBack` runs at every completion.
    void StartTimer(std::function<void()> callBack);
    void OnFound(HareController* hare);

protected:
    void OnStartGame() override;
    void OnStopGame() override;
    void OnPlayFinishAnimation() override;
    void OnDestroy() override;

private:
    static constexpr int HARES_TAKEN_OUT = 2;

    void TakeOutRandomHare();
    void PeekRandomHare();

    std::vector<engine::Ref<HareController>> hareControllers;
    library::Timer timer;
};

}  // namespace game
