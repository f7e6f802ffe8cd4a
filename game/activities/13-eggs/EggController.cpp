/*
 * Drives an egg's fall by setting a velocity on its physics body. Move clears the completed flag
 * and sets the velocity; Collect and Broke both end the fall through StopFalling, and Broke also
 * starts the countdown to removal.
 */
#include "EggController.h"

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void EggController::Awake() {
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    body = GetComponent<engine::Rigidbody2D>();
    library::BehaviourExtensions::Check(this, "boxCollider2D", boxCollider2D != nullptr,
                                        engine::LogLevel::Error);
    library::BehaviourExtensions::Check(this, "rigidbody2D", body != nullptr,
                                        engine::LogLevel::Error);
    // A kinematic body is not accelerated by gravity, so the fall keeps the speed set in
    // MoveDirectly.
    if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void EggController::Broke() {
    StopFalling();
    Broken.Raise();
    timer.Start(timeForDestroy, [this] {
        Destroyed.Raise(this);
        engine::GameObject::Destroy(GetGameObject());
    });
}

void EggController::Collect() { StopFalling(); }

void EggController::Move() {
    _completed = false;
    // StopFalling switches the collider off, so a new fall has to switch it on again to be caught
    // or broken.
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    MoveDirectly();
}

void EggController::MoveDirectly() {
    if (_completed || !body) return;
    engine::Transform* transform = CachedTransform();
    const glm::vec3 down = -glm::normalize(transform->Up());
    // For example, speed 200 at a world scale of 0.5 gives 100 world units per second.
    const float unitsPerSecond = speed * transform->LossyScale().y;
    body->SetVelocity(glm::vec2(down) * unitsPerSecond);
}

void EggController::StopFalling() {
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    _completed = true;
    if (body) body->SetVelocity({0.0f, 0.0f});
}

}  // namespace game
