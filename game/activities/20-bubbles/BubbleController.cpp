/*
 * Takes a bubble through its cycle: Move hands it to the physics, Return parks it at its start
 * place for another rise, and Complete pops and destroys it. Taps and escapes are only reported,
 * through Clicked and Gone; the subscriber decides what follows. The rising_ flag ties these
 * together, since FixedUpdate looks for an escape only while it is set.
 */
#include "BubbleController.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void BubbleController::Awake() {
    _background = GetComponent<engine::Image>();
    _rigitBody2d = GetComponent<engine::Rigidbody2D>();
    _circleCollider2D = GetComponent<engine::CircleCollider2D>();
    _startPosition = CachedTransform()->LocalPosition();
    // Compared with the world y of the transform: a screen 1080 high gives 1081.1.
    _finishPositionY = static_cast<float>(engine::Screen::Height()) + 1.1f;
    library::BehaviourExtensions::Check(this, "_rigitBody2d", _rigitBody2d != nullptr,
                                        engine::LogLevel::Error);
    library::BehaviourExtensions::Check(this, "_circleCollider2D", _circleCollider2D != nullptr,
                                        engine::LogLevel::Error);
}

void BubbleController::Move() {
    rising_ = true;
    Showed.Raise(true);
    if (_background) _background->SetEnabled(true);
    if (_rigitBody2d) _rigitBody2d->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (_circleCollider2D) _circleCollider2D->SetEnabled(true);
}

void BubbleController::Return() {
    rising_ = false;
    Showed.Raise(false);
    // Static first: the body forgets its speed, so the next rise starts from rest.
    if (_rigitBody2d) _rigitBody2d->SetBodyType(engine::RigidbodyType2D::Static);
    CachedTransform()->SetLocalPosition(_startPosition);
    if (_circleCollider2D) _circleCollider2D->SetEnabled(false);
    if (_background) _background->SetEnabled(false);
}

void BubbleController::Complete() {
    // Cleared at once, so a popped bubble that drifts over the top during the delay can't raise
    // Gone as well.
    rising_ = false;
    if (clickedBubble && _background) _background->sprite = clickedBubble;
    library::BehaviourExtensions::DelayedCall(this, DELAY, [this] {
        StopAllRoutines();
        engine::GameObject::Destroy(GetGameObject());
        completed_.Raise();
    });
}

void BubbleController::OnPointerClick(engine::PointerEventData&) { Clicked.Raise(this); }

void BubbleController::FixedUpdate() {
    // Repeats on every physics step above the limit until rising_ is cleared, so a Gone handler
    // has to call Return.
    if (rising_ && CachedTransform()->Position().y > _finishPositionY) Gone.Raise(this);
}

void BubbleController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.contacts.empty()) return;
    const glm::vec2 normal = collision.contacts.front().normal;
    if (_rigitBody2d) {
        // Old speed is dropped first, so the push doesn't depend on how fast the bubble came in. A
        // normal of (1, 0) gives this bubble a force of (1000, 0) and the other body (-1000, 0).
        _rigitBody2d->SetVelocity({0.0f, 0.0f});
        _rigitBody2d->AddForce(normal * AddforceCollisionConstant);
    }
    // Null for something without a body, such as the lane's walls; then only this bubble is
    // pushed.
    if (collision.rigidbody) {
        collision.rigidbody->SetVelocity({0.0f, 0.0f});
        collision.rigidbody->AddForce(-normal * AddforceCollisionConstant);
    }
}

}  // namespace game
