#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/ui/EventInterfaces.h"
#include "game/activity/IInteractable.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class CircleCollider2D;
class Image;
class Rigidbody2D;
class Sprite;
}  // namespace engine

namespace game {

// One bubble: waits hidden at its place in the pool, rises when moved, pops when tapped and
// counts one a moment later. A bubble that floats out through the top raises Gone, and
// bubbles that touch push each other apart.
class BubbleController : public library::OptimizedBehaviour,
                         public IInteractable,
                         public engine::IPointerClickHandler,
                         public engine::ICollisionEnter2DHandler {
public:
    // Between the popped picture and the bubble's removal, in seconds.
    static constexpr float DELAY = 0.05f;
    // How hard two touching bubbles push apart.
    static constexpr float AddforceCollisionConstant = 1000.0f;

    // The popped picture; optional.
    std::shared_ptr<engine::Sprite> clickedBubble;
    engine::Event<BubbleController*> Clicked;
    engine::Event<BubbleController*> Gone;
    // True when the bubble starts rising, false when it goes back to the pool.
    engine::Event<bool> Showed;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // Shows the popped picture; the bubble goes and counts DELAY seconds later.
    void Complete() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Shown and handed to the physics, which lifts it.
    void Move();
    // Hidden, still and back at its place in the pool.
    void Return();
    bool IsRising() const { return rising_; }
    // The world height above which the bubble has left the screen.
    float FinishPositionY() const { return _finishPositionY; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Event<> completed_;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Rigidbody2D> _rigitBody2d;
    engine::Ref<engine::CircleCollider2D> _circleCollider2D;
    float _finishPositionY = 0.0f;
    glm::vec3 _startPosition{0.0f};
    bool rising_ = false;
};

}  // namespace game
