/*
 * Runs the Box2D world and keeps it in step with the scene's transforms. Transforms are in world
 * units and bodies in metres, with pixelsPerMetre_ between them. FixedStep pushes moves made by
 * code into the bodies (SyncToWorld), steps the world, writes moved bodies back to their
 * transforms and lastly reports contacts through ContactTracker2D. Rigidbodies, colliders and
 * joints register in lists of references; the Box2D objects made for them belong to world_, so
 * pointers to them must be cleared when it destroys them. Point queries sync as well, to see the
 * scene as it stands.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/scene/GameObject.h"
#include "physics/ContactTracker2D.h"

namespace engine {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

class FixtureCollector : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

template <class T>
void Prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
}

template <class T>
void Erase(std::vector<Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const Ref<T>& ref) { return !ref || ref.Get() == item; });
}

bool InLayerMask(const Collider2D& collider, int layerMask) {
    int layer = collider.GetGameObject()->Layer();
    // Layers outside 0 to 31 match no mask, not even -1.
    if (layer < 0 || layer >= 32) return false;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

// Box2D keeps no contacts between two bodies that are not dynamic, but a trigger moved by
// code over (or under) a kinematic body must still be heard: these pairs are tested here.
// Two static bodies are left alone, as in other engines.
bool NeedsOwnOverlapTest(const b2Fixture& a, const b2Fixture& b) {
    const b2Body* bodyA = a.GetBody();
    const b2Body* bodyB = b.GetBody();
    // Two colliders on one body do not touch each other, as in Box2D itself.
    if (bodyA == bodyB) return false;
    if (bodyA->GetType() == b2_dynamicBody || bodyB->GetType() == b2_dynamicBody) return false;
    if (bodyA->GetType() == b2_staticBody && bodyB->GetType() == b2_staticBody) return false;
    return a.IsSensor() || b.IsSensor();
}
}  // namespace

Physics2D::Physics2D(Engine&)
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      contacts_(std::make_unique<ContactTracker2D>()) {
    // Sleeping bodies skip contact updates, so a trigger moved away from a resting body
    // would never report the exit. The scenes hold few bodies; staying awake costs nothing.
    world_->SetAllowSleeping(false);
    ground_ = CreateBody(b2_staticBody, Pose{});
}

Physics2D::~Physics2D() = default;

Physics2D* Physics2D::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<Physics2D>() : nullptr;
}

glm::vec2 Physics2D::Gravity() {
    Physics2D* physics = Current();
    if (!physics) return {0.0f, -9.81f};
    b2Vec2 gravity = physics->world_->GetGravity();
    return {gravity.x, gravity.y};
}

void Physics2D::SetGravity(const glm::vec2& metresPerSecondSquared) {
    Physics2D* physics = Current();
    if (!physics) {
        Log::Warning("No 2D physics running; gravity not set");
        return;
    }
    if (!std::isfinite(metresPerSecondSquared.x) || !std::isfinite(metresPerSecondSquared.y)) {
        Log::Error("Gravity must be finite; keeping the current one");
        return;
    }
    physics->world_->SetGravity({metresPerSecondSquared.x, metresPerSecondSquared.y});
}

float Physics2D::PixelsPerMetre() {
    Physics2D* physics = Current();
    return physics ? physics->pixelsPerMetre_ : 100.0f;
}

void Physics2D::SetPixelsPerMetre(float pixels) {
    Physics2D* physics = Current();
    if (!physics) {
        Log::Warning("No 2D physics running; pixels per metre not set");
        return;
    }
    if (!(pixels > 0.0f) || !std::isfinite(pixels)) {
        Log::Error("Pixels per metre must be positive, not {0}; keeping {1}", pixels,
                   physics->pixelsPerMetre_);
        return;
    }
    // Going from 100 to 50 gives ratio 2: a body at 3 m/s covered 300 units per second and now
    // needs 6 m/s to cover the same 300.
    float ratio = physics->pixelsPerMetre_ / pixels;
    physics->pixelsPerMetre_ = pixels;
    physics->RescaleBodies(ratio);
}

void Physics2D::RescaleBodies(float ratio) {
    // The world keeps its picture in world units: positions come back from the transforms at
    // the next look, shapes and springs are rebuilt, and velocities keep their units per second.
    for (const Ref<Rigidbody2D>& ref : bodies_) {
        Rigidbody2D* rigidbody = ref.Get();
        if (!rigidbody || !rigidbody->body_) continue;
        // An empty pose makes the next PushPose place the body again although its transform has
        // not moved.
        rigidbody->syncedPose_.reset();
        rigidbody->body_->SetLinearVelocity(ratio * rigidbody->body_->GetLinearVelocity());
    }
    // Shapes need no reset: their outline in metres changes with the scale and SyncFixture
    // rebuilds them. Only the pose of a collider's own static body has to be forgotten.
    for (const Ref<Collider2D>& ref : colliders_) {
        if (Collider2D* collider = ref.Get()) collider->ownPose_.reset();
    }
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, int layerMask) {
    Physics2D* physics = Current();
    if (!physics) return nullptr;
    // Overlapping colliders are not ranked: the one registered first wins.
    std::vector<Collider2D*> found = physics->CollidersAt(point, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, int layerMask) {
    Physics2D* physics = Current();
    return physics ? physics->CollidersAt(point, layerMask, false) : std::vector<Collider2D*>{};
}

std::vector<Collider2D*> Physics2D::CollidersAt(const glm::vec2& point, int layerMask,
                                                bool firstOnly) {
    SyncToWorld();
    std::vector<Collider2D*> found;
    b2Vec2 metres = ToMetres(point);
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* collider = ref.Get();
        if (!collider || !collider->fixture_) continue;
        // TestPoint looks only at shape and transform, so it would still answer for a disabled
        // body.
        if (!collider->fixture_->GetBody()->IsEnabled()) continue;
        if (!InLayerMask(*collider, layerMask)) continue;
        if (!collider->fixture_->TestPoint(metres)) continue;
        found.push_back(collider);
        if (firstOnly) break;
    }
    return found;
}

void Physics2D::FixedStep(float step) {
    SyncToWorld();
    // One pose per entry of bodies_, matched by index in WriteBack; an entry without a body gets a
    // blank pose to keep the places aligned. These poses are in metres, unlike the world-unit ones
    // in syncedPose_.
    std::vector<Pose> before;
    before.reserve(bodies_.size());
    for (const Ref<Rigidbody2D>& ref : bodies_) {
        b2Body* body = ref ? ref->body_ : nullptr;
        before.push_back(
            body ? Pose{{body->GetPosition().x, body->GetPosition().y}, body->GetAngle()} : Pose{});
    }
    world_->Step(step, kVelocityIterations, kPositionIterations);
    // Must come before the contacts: handlers then see the moved transforms, and bodies_ still
    // matches the saved poses, which a handler adding or removing bodies would upset.
    WriteBack(before);
    DeliverContacts();
}

// Brings bodies, then colliders, then joints up to date, so a collider on a rigidbody measures its
// outline against the pose that body has just been given.
void Physics2D::SyncToWorld() {
    Prune(bodies_);
    Prune(colliders_);
    Prune(joints_);
    for (const Ref<Rigidbody2D>& ref : bodies_) {
        // Not null here: Prune has just dropped the dead references and no handler runs in this
        // loop.
        Rigidbody2D* rigidbody = ref.Get();
        if (!rigidbody->body_) continue;
        PushPose(*rigidbody->body_, *rigidbody->GetTransform(), rigidbody->syncedPose_);
    }
    // Syncing may create or release bodies, never colliders: the list stays as it is.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (Collider2D* collider = colliders_[i].Get()) collider->SyncFixture(*this);
    }
    for (size_t i = 0; i < joints_.size(); ++i) {
        if (SpringJoint2D* joint = joints_[i].Get()) joint->SyncJoint(*this);
    }
}

Physics2D::Pose Physics2D::PoseOf(const Transform& transform) {
    glm::vec3 position = transform.Position();
    // The heading is where the object's x axis points in the xy plane: a quarter turn about z
    // gives (0, 1, 0) and pi / 2. An axis lying exactly along z has no heading and counts as 0.
    glm::vec3 right = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    float angle = (right.x == 0.0f && right.y == 0.0f) ? 0.0f : std::atan2(right.y, right.x);
    return Pose{{position.x, position.y}, angle};
}

void Physics2D::PushPose(b2Body& body, const Transform& transform, std::optional<Pose>& synced) {
    Pose pose = PoseOf(transform);
    // An exact comparison with the pose last pushed or read back: an untouched transform leaves
    // the simulated body alone, while even a tiny move by code teleports it.
    if (synced && *synced == pose) return;
    body.SetTransform(ToMetres(pose.position), pose.angle);
    body.SetAwake(true);
    synced = pose;
}

void Physics2D::WriteBack(const std::vector<Pose>& before) {
    for (size_t i = 0; i < bodies_.size() && i < before.size(); ++i) {
        Rigidbody2D* rigidbody = bodies_[i].Get();
        b2Body* body = rigidbody ? rigidbody->body_ : nullptr;
        if (!body || body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        Pose now{{body->GetPosition().x, body->GetPosition().y}, body->GetAngle()};
        // A body that did not move leaves its transform exactly as it was, so no round-off creeps
        // in.
        if (now == before[i]) continue;
        Transform* transform = rigidbody->GetTransform();
        transform->SetPosition(glm::vec3(ToUnits(body->GetPosition()), transform->Position().z));
        if (now.angle != before[i].angle) {
            // Only the turn about z is the body's: tilts and mirroring of the object stay.
            glm::quat turn = glm::angleAxis(now.angle - before[i].angle, glm::vec3(0, 0, 1));
            // Multiplying from the left turns about the world's z axis: a body going from 0.5 to
            // 0.7 radians adds 0.2 to whatever rotation the object has.
            transform->SetRotation(turn * transform->Rotation());
        }
        // Read back rather than computed, so the next look sees no move by code.
        rigidbody->syncedPose_ = PoseOf(*transform);
    }
}

void Physics2D::DeliverContacts() {
    std::vector<ContactTracker2D::Touch> touching;
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D lists a contact as soon as the bounding boxes overlap; only shapes that really
        // touch count.
        if (!contact->IsTouching()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) continue;
        ContactTracker2D::Touch touch;
        touch.a = a;
        touch.b = b;
        touch.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        // Box2D computes no manifold for sensors, so a trigger touch has no points or normal.
        if (!touch.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
                touch.points.push_back(ToUnits(manifold.points[i]));
            }
            touch.normal = {manifold.normal.x, manifold.normal.y};
        }
        touching.push_back(std::move(touch));
    }
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* collider = ref.Get();
        b2Fixture* fixture = collider ? collider->fixture_ : nullptr;
        // A disabled body has no proxies in the broad phase, so GetAABB must not be called for its
        // fixture.
        if (!fixture || !fixture->GetBody()->IsEnabled()) continue;
        // Pairs with a dynamic body are already covered by the contact list above.
        if (fixture->GetBody()->GetType() == b2_dynamicBody) continue;
        FixtureCollector nearby;
        // The query returns fixtures whose enlarged bounding box overlaps, this one included. The
        // pointer order below drops the fixture itself and one of each mirrored pair, and
        // b2TestOverlap then compares the real shapes.
        world_->QueryAABB(&nearby, fixture->GetAABB(0));
        for (b2Fixture* other : nearby.found) {
            // Each pair is seen from both of its fixtures; keep one.
            if (!std::less<b2Fixture*>{}(fixture, other)) continue;
            if (!NeedsOwnOverlapTest(*fixture, *other)) continue;
            Collider2D* otherCollider = ColliderOf(other);
            if (!otherCollider) continue;
            if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0,
                              fixture->GetBody()->GetTransform(),
                              other->GetBody()->GetTransform())) {
                touching.push_back({collider, otherCollider, true, {}, {}});
            }
        }
    }
    // Update runs even when nothing touches, as that is how the last exits are found. Handlers are
    // called only from Deliver, when the contact list and colliders_ are no longer being walked.
    contacts_->Update(std::move(touching));
    contacts_->Deliver();
}

b2Body* Physics2D::CreateBody(int bodyType, const Pose& pose) {
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(bodyType);
    def.position = ToMetres(pose.position);
    def.angle = pose.angle;
    return world_->CreateBody(&def);
}

void Physics2D::DestroyBody(b2Body* body) {
    if (!body) return;
    // Destroying the body also frees its fixtures and joints, so the colliders and spring joints
    // that point to them must forget them first. A cleared fixture_ also tells SyncFixture to
    // build a new one as soon as there is a body.
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (Collider2D* collider = ColliderOf(fixture)) collider->fixture_ = nullptr;
    }
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        auto* joint = reinterpret_cast<SpringJoint2D*>(edge->joint->GetUserData().pointer);
        if (joint) joint->joint_ = nullptr;
    }
    world_->DestroyBody(body);
}

void Physics2D::AddBody(Rigidbody2D* body) {
    body->CreateBody(*this);
    bodies_.emplace_back(body);
}

void Physics2D::RemoveBody(Rigidbody2D* body) {
    body->DestroyBody(*this);
    Erase(bodies_, body);
}

void Physics2D::AddCollider(Collider2D* collider) { colliders_.emplace_back(collider); }

void Physics2D::RemoveCollider(Collider2D* collider) {
    // Exits go out first, while the collider is still whole and listed. The fixture then goes
    // before the static body that may carry it.
    contacts_->EndPairsOf(collider);
    collider->DestroyFixture();
    collider->ReleaseOwnBody(*this);
    Erase(colliders_, collider);
}

void Physics2D::AddJoint(SpringJoint2D* joint) { joints_.emplace_back(joint); }

void Physics2D::RemoveJoint(SpringJoint2D* joint) {
    joint->DestroyJoint(*this);
    Erase(joints_, joint);
}

b2Vec2 Physics2D::ToMetres(const glm::vec2& units) const {
    return {units.x / pixelsPerMetre_, units.y / pixelsPerMetre_};
}

glm::vec2 Physics2D::ToUnits(const b2Vec2& metres) const {
    return {metres.x * pixelsPerMetre_, metres.y * pixelsPerMetre_};
}

Collider2D* Physics2D::ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace engine
