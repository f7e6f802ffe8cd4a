/*
 * Keeps a Box2D distance joint in line with the component's settings. SyncJoint finds the two
 * bodies, describes the wanted joint as an Attachment and compares that with the one the joint was
 * made from. A difference means destroying and rebuilding the joint; otherwise Tune just refreshes
 * stiffness and damping in place.
 */
#include "engine/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

#include <cfloat>

#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
float NotNegative(float value) { return value >= 0.0f ? value : 0.0f; }  // NaN too
}  // namespace

void SpringJoint2D::OnEnable() {
    if (Physics2D* physics = Physics2D::Current()) physics->AddJoint(this);
}

void SpringJoint2D::OnDisable() {
    if (Physics2D* physics = Physics2D::Current()) physics->RemoveJoint(this);
}

b2Body* SpringJoint2D::ConnectedBox2DBody(Physics2D& physics) const {
    // An empty handle ties the spring to the world's ground body. A handle that is set but yields
    // no object gives null instead, so the joint goes away rather than jumping to the ground.
    if (connectedBody.Handle() == ObjectHandle{}) return physics.Ground();
    Rigidbody2D* other = connectedBody.Get();
    return other ? other->body_ : nullptr;
}

void SpringJoint2D::SyncJoint(Physics2D& physics) {
    WarnAboutBadSettings();
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    if (!own && !warnedNoBody_) {
        Log::Warning("SpringJoint2D on '{0}' needs a Rigidbody2D on the same object",
                     GetGameObject()->Name());
        warnedNoBody_ = true;
    }
    b2Body* bodyA = own ? own->body_ : nullptr;
    b2Body* bodyB = ConnectedBox2DBody(physics);
    // Box2D does not allow a joint from a body to itself. Dropping the joint here is not final: a
    // later call builds it again once both bodies exist.
    if (!bodyA || !bodyB || bodyA == bodyB) {
        DestroyJoint(physics);
        return;
    }
    // Negated so that NaN counts as rigid, like zero and negative values.
    bool rigid = !(frequency > 0.0f);
    // With autoConfigureDistance the measured length is written back to distance below. The key
    // holds 0 in that case, so the write does not look like a changed setting and force a rebuild
    // on the next call.
    Attachment wanted{bodyA,
                      bodyB,
                      anchor,
                      connectedAnchor,
                      autoConfigureDistance,
                      autoConfigureDistance ? 0.0f : NotNegative(distance),
                      rigid,
                      physics.UnitsPerMetre()};
    if (joint_ && wanted == made_) {
        Tune();
        return;
    }
    DestroyJoint(physics);

    b2DistanceJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = physics.ToMetres(anchor);
    def.localAnchorB = physics.ToMetres(connectedAnchor);
    def.collideConnected = false;
    // Measures the gap between the anchors as the bodies stand now. At 50 units per metre, a gap
    // of 3 metres stores a distance of 150, which the length below turns back into 3.
    if (autoConfigureDistance) {
        b2Vec2 between =
            bodyB->GetWorldPoint(def.localAnchorB) - bodyA->GetWorldPoint(def.localAnchorA);
        distance = between.Length() * physics.UnitsPerMetre();
    }
    def.length = NotNegative(distance) / physics.UnitsPerMetre();
    // A spring stretches and squeezes freely; a rod (no frequency) keeps its length.
    def.minLength = rigid ? def.length : 0.0f;
    def.maxLength = rigid ? def.length : FLT_MAX;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = static_cast<b2DistanceJoint*>(physics.World().CreateJoint(&def));
    made_ = wanted;
    Tune();
}

// Needs a live joint_. The same frequency takes a stiffer spring on heavier bodies: 1 Hz on an
// effective mass of 2 kg needs about 79 N/m, and 4 kg needs twice that. A rod keeps both values at
// 0.
void SpringJoint2D::Tune() {
    float stiffness = 0.0f;
    float damping = 0.0f;
    // Recomputed every step: the stiffness follows the masses, which colliders change.
    if (frequency > 0.0f) {
        b2LinearStiffness(stiffness, damping, frequency, NotNegative(dampingRatio),
                          joint_->GetBodyA(), joint_->GetBodyB());
    }
    joint_->SetStiffness(stiffness);
    joint_->SetDamping(damping);
}

void SpringJoint2D::DestroyJoint(Physics2D& physics) {
    if (!joint_) return;
    physics.World().DestroyJoint(joint_);
    joint_ = nullptr;
}

void SpringJoint2D::WarnAboutBadSettings() {
    if (warnedSettings_) return;
    // A frequency of 0 is valid and means a rod. The distance is checked only when it is an input,
    // not when it is measured.
    bool bad = !(frequency >= 0.0f) || !(dampingRatio >= 0.0f) ||
               (!autoConfigureDistance && !(distance >= 0.0f));
    if (!bad) return;
    Log::Warning(
        "SpringJoint2D on '{0}': frequency {1}, damping ratio {2} and distance {3} must not be "
        "negative; using 0 instead",
        GetGameObject()->Name(), frequency, dampingRatio, distance);
    warnedSettings_ = true;
}

}  // namespace engine
