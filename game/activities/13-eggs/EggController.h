#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "library/scene/OptimizedBehaviour.h"
#include "library/timers/Timer.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

// A laid egg: it falls straight down, carried by the physics at the fixed step, until the
// basket catches it or it breaks on the floor. A broken egg stays timeForDestroy seconds,
// then goes.
class EggController : public library::OptimizedBehaviour {
public:
    // Falling speed in design units per second; the canvas scale makes it world units.
    float speed = 200.0f;
    // Seconds a broken egg stays before it is removed.
    float timeForDestroy = 5.0f;
    engine::Event<> Broken;
    // Raised just before a broken egg is removed.
    engine::Event<EggController*> Destroyed;

    // Stops the fall and starts the removal countdown (again, when it was running).
    void Broke();
    // Stops the fall for good: the egg is taken out of the physics' contacts.
    void Collect();
    // Falls again from where it is.
    void Move();
    // Hands the egg to the physics, which moves it down at `speed` along its own down axis.
    void MoveDirectly();
    bool IsFalling() const { return !_completed; }

protected:
    void Awake() override;

private:
    void StopFalling();

    library::Timer timer;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<engine::Rigidbody2D> body;
    bool _completed = true;
};

}  // namespace game
