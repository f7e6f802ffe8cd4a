#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/activity/IInteractable.h"
#include "library/scene/OptimizedBehaviour.h"

namespace game {

// One fish: it swims back and forth along its row, each leg to a new place drawn at random,
// with a short rest between legs. A tap chooses it: it stops where it is and says so.
class FishController : public library::OptimizedBehaviour, public IInteractable {
public:
    // The swimming range: local x from -X_MAX to X_MAX.
    static constexpr float X_MAX = 900.0f;
    // Seconds of rest between two legs.
    static constexpr double PAUSE = 0.5;
    // A new target closer than this to the fish is drawn once more.
    static constexpr float MIN_LEG = 0.1f;

    // Swimming distance per physics step, in local units.
    float speed = 2.0f;
    // Raised with this fish when the child chooses it.
    engine::Event<FishController*> FishChosen;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // Raised when the fish has dropped into the boat.
    void Complete() override;

    // Bound to the tap on the fish: a fish that may be chosen stops for good and is chosen.
    void Choose();
    void MakeAvailable(bool can) { _canChoose = can; }
    bool CanChoose() const { return _canChoose; }
    // False once the fish has stopped swimming for good.
    bool IsSwimming() const { return !_completed; }

protected:
    void Start() override;

private:
    engine::Routine Movement();
    float DrawTargetX();

    engine::Event<> completed_;
    bool _canChoose = true;
    bool _completed = false;
};

}  // namespace game
