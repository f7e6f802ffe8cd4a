#pragma once

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/IInteractable.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace game {

// One watermelon: waits at its start place off the left edge, flies on an arc when launched,
// bounces on a new arc when caught and counts once it is out on the right. One that reaches the
// ground breaks and is out of play for a while before it can be launched again.
class WaterMelonController : public library::OptimizedBehaviour, public IInteractable {
public:
    // How long a broken melon stays out of play, in seconds.
    static constexpr double SecondsBroken = 3.0;
    // The spin of a flying melon, clockwise: one degree a frame at the game's 60 frames a
    // second, the same turn at any frame rate.
    static constexpr float SpinDegreesPerSecond = 60.0f;
    // An arc ends once its parameter reaches this.
    static constexpr float ArcEnd = 1.01f;

    // Arc parameter advance per second: an arc lasts about 1 / speed seconds.
    float speed = 0.5f;
    // How far an arc rises above the straight line between its ends, in canvas units.
    float jumpHeight = 100.0f;
    // Where the melon returns when it is ready again, and where a broken one is shown.
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> brokenParent;
    engine::Event<> Broken;
    engine::Event<WaterMelonController*> ReadyToUse;
    // Which broken picture the next break shows: true the first, false the second.
    bool BrokenType = false;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // Out of sight on the right: hidden, and counted.
    void Complete() override;

    // May be launched: false only for the while a broken melon is out of play.
    bool Ready() const { return ready_; }
    bool IsFlying() const { return flying_; }
    // Shown again at the place it waited at first.
    void Prepare();
    // The place it stands at now becomes the place it waits at; for the controller that sets
    // the melons out beside the screen once the game starts, after their first frame.
    void RememberStartPosition();
    // Flies from where it is now on an arc to `point` (world position).
    void Move(const glm::vec3& point);
    // Broken on the ground: no more contacts, out of play for SecondsBroken.
    void Broke();

    // The point at `t` (0 to 1) of an arc from `start` to `end` that rises `height` above the
    // straight line between them.
    static glm::vec3 GetPositionByParabola(const glm::vec3& start, const glm::vec3& end,
                                           float height, float t);

protected:
    void Start() override;

private:
    engine::Routine MoveAlong(glm::vec3 startPosition, glm::vec3 finishPosition);
    engine::Routine GetReadyAfterSeconds(double seconds);

    engine::Event<> completed_;
    glm::vec3 startPosition{0.0f};
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    bool ready_ = true;
    bool flying_ = false;
};

}  // namespace game
