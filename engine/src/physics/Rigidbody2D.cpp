/*
 * Keeps a component's motion settings and its Box2D body in agreement. CreateBody builds the body
 * from the stored fields and DestroyBody reads the speeds back, so motion survives a spell without
 * a body. In between, the setters write both the field and the body, while the speed getters
 * prefer the body, whose values the simulation changes. Stored speeds are in units and degrees per
 * second but Box2D works in metres and radians, so a speed is converted whenever it crosses over.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
b2BodyType Box2DType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

void Rigidbody2D::OnEnable() {
    if (Physics2D* physics = Physics2D::Current()) physics->AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (Physics2D* physics = Physics2D::Current()) physics->RemoveBody(this);
}

void Rigidbody2D::CreateBody(Physics2D& physics) {
    // A second call must keep the existing body; overwriting the pointer would leave the first one
    // in the world with no owner.
    if (body_) return;
    Physics2D::Pose pose = Physics2D::PoseOf(*GetTransform());
    body_ = physics.CreateBody(Box2DType(type_), pose);
    // The body starts at exactly this pose, so it counts as synced already. DestroyBody clears the
    // record along with the body.
    syncedPose_ = pose;
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearVelocity(physics.ToMetres(velocity_));
    body_->SetAngularVelocity(glm::radians(angularVelocity_));
    body_->SetEnabled(simulated_);
}

void Rigidbody2D::DestroyBody(Physics2D& physics) {
    if (!body_) return;
    // The simulation changes speeds on the body alone, so the fields may be out of date. They have
    // to be read before the body is destroyed.
    velocity_ = physics.ToUnits(body_->GetLinearVelocity());
    angularVelocity_ = glm::degrees(body_->GetAngularVelocity());
    physics.DestroyBody(body_);
    body_ = nullptr;
    syncedPose_.reset();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Setting the same type again changes nothing, so a kinematic body moving through SetVelocity
    // is not stopped by it.
    if (type == type_) return;
    type_ = type;
    // The stored speeds are cleared even without a body, so one created later starts at rest. A
    // change to Dynamic keeps them.
    if (type != RigidbodyType2D::Dynamic) {
        velocity_ = {0.0f, 0.0f};
        angularVelocity_ = 0.0f;
    }
    if (!body_) return;
    body_->SetType(Box2DType(type));
    // SetType drops the body's contacts and would find them again only after the next step,
    // so a pair would seem to part for one step. Setting the pose makes Box2D look for them
    // at the start of the next step.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    if (type != RigidbodyType2D::Dynamic) {
        // Box2D lets a kinematic body drift on at its last speed; a held object must not.
        body_->SetLinearVelocity({0.0f, 0.0f});
        body_->SetAngularVelocity(0.0f);
    }
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    // False means Dynamic whatever the type was, so it turns a Static body Dynamic too.
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

glm::vec2 Rigidbody2D::Velocity() const {
    Physics2D* physics = Physics2D::Current();
    // Without a body this is the last speed set, or the one DestroyBody saved.
    if (!body_ || !physics) return velocity_;
    return physics->ToUnits(body_->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(const glm::vec2& unitsPerSecond) {
    CHECK_OR_RETURN_VOID(std::isfinite(unitsPerSecond.x) && std::isfinite(unitsPerSecond.y),
                         "Velocity of '{0}' must be finite; ignored", GetGameObject()->Name());
    // Nothing is stored for a static body, so no speed lies waiting for a later change to Dynamic.
    if (type_ == RigidbodyType2D::Static) return;
    velocity_ = unitsPerSecond;
    Physics2D* physics = Physics2D::Current();
    if (body_ && physics) body_->SetLinearVelocity(physics->ToMetres(unitsPerSecond));
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    CHECK_OR_RETURN_VOID(std::isfinite(degreesPerSecond),
                         "Angular velocity of '{0}' must be finite; ignored",
                         GetGameObject()->Name());
    if (type_ == RigidbodyType2D::Static) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::SetGravityScale(float scale) {
    CHECK_OR_RETURN_VOID(std::isfinite(scale), "Gravity scale of '{0}' must be finite; ignored",
                         GetGameObject()->Name());
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

float Rigidbody2D::Mass() const {
    Physics2D* physics = Physics2D::Current();
    if (!body_ || !physics) return 0.0f;
    physics->SyncToWorld();  // colliders added since the last step count too
    // The sync works on the world and may have cleared body_, so the earlier check no longer
    // holds.
    if (!body_) return 0.0f;
    // Box2D gives kinematic and static bodies no mass; the colliders still have one.
    float mass = 0.0f;
    // Adds up the fixtures one by one: two colliders of 2 and 3 give 5, and a body without
    // colliders gives 0.
    for (const b2Fixture* fixture = body_->GetFixtureList(); fixture;
         fixture = fixture->GetNext()) {
        b2MassData data;
        fixture->GetMassData(&data);
        mass += data.mass;
    }
    return mass;
}

void Rigidbody2D::AddForce(const glm::vec2& force) {
    Physics2D* physics = Physics2D::Current();
    // Unlike a speed, a force is not remembered: without a body it is dropped.
    if (!body_ || !physics || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
    // The last argument wakes a sleeping body, which would otherwise ignore the force.
    body_->ApplyForceToCenter(physics->ToMetres(force), true);
}

void Rigidbody2D::AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPosition) {
    Physics2D* physics = Physics2D::Current();
    if (!body_ || !physics || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
    // A force off the centre of mass also turns the body. The position is in world units, not
    // relative to the body.
    body_->ApplyForce(physics->ToMetres(force), physics->ToMetres(worldPosition), true);
}

}  // namespace engine
