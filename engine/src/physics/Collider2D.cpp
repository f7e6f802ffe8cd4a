/*
 * Keeps one Box2D fixture in step with a collider's object. Enabling and disabling put it in and
 * out of Physics2D's list; each sync then calls SyncFixture, which picks the body to sit on (the
 * attached rigidbody's, or a static one of its own), asks MakeOutline for the shape in that body's
 * frame, and rebuilds the fixture only when body, trigger flag or outline changed. The fixture
 * pointer may be null between syncs, so OverlapPoint syncs first and then tests it.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// Shapes that differ by less are the same shape: write-back round-off must not rebuild them.
constexpr float kSameShapeMetres = 1e-5f;
// Box2D merges polygon corners closer than half a linear slop; stay well clear of that.
constexpr float kSmallestHalfExtent = b2_linearSlop;
constexpr float kDensity = 1.0f;  // kilograms per square metre
constexpr float kFriction = 0.4f;

bool Near(const glm::vec2& a, const glm::vec2& b) {
    return std::abs(a.x - b.x) <= kSameShapeMetres && std::abs(a.y - b.y) <= kSameShapeMetres;
}

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }
}  // namespace

bool Collider2D::Outline::Near(const Outline& other) const {
    if (circle != other.circle) return false;
    if (circle) {
        return engine::Near(centre, other.centre) &&
               std::abs(radius - other.radius) <= kSameShapeMetres;
    }
    for (size_t i = 0; i < corners.size(); ++i) {
        if (!engine::Near(corners[i], other.corners[i])) return false;
    }
    return true;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    Physics2D* physics = Physics2D::Current();
    if (!physics) return false;
    physics->SyncToWorld();
    // A collider still without a fixture after the sync, or on a disabled body, contains no point.
    if (!fixture_ || !fixture_->GetBody()->IsEnabled()) return false;
    return fixture_->TestPoint(physics->ToMetres(point));
}

void Collider2D::OnEnable() {
    if (Physics2D* physics = Physics2D::Current()) physics->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (Physics2D* physics = Physics2D::Current()) physics->RemoveCollider(this);
}

void Collider2D::SyncFixture(Physics2D& physics) {
    Rigidbody2D* rigidbody = AttachedRigidbody();
    const Transform* frame = GetTransform();
    b2Body* body = nullptr;
    if (rigidbody) {
        // Under a rigidbody the collider's static body is dropped and its fixture with it:
        // DestroyBody clears fixture_, so the code below builds a new one on the rigidbody's body.
        ReleaseOwnBody(physics);
        body = rigidbody->body_;  // none yet while the rigidbody waits for its OnEnable
        frame = rigidbody->GetTransform();
    } else {
        if (!ownBody_) ownBody_ = physics.CreateBody(b2_staticBody, Physics2D::PoseOf(*frame));
        physics.PushPose(*ownBody_, *frame, ownPose_);
        body = ownBody_;
    }
    if (!body) {
        DestroyFixture();
        return;
    }
    // The body stands at its object's pose (turn about z only); this object may sit anywhere
    // below it, scaled, turned or mirrored.
    Physics2D::Pose pose = Physics2D::PoseOf(*frame);
    glm::mat4 bodyToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(pose.position, 0.0f)) *
                            glm::rotate(glm::mat4(1.0f), pose.angle, glm::vec3(0, 0, 1));
    // Cancels the body's own pose and keeps the rest: a child at x = 7 under an unrotated body at
    // x = 5 maps to x = 2.
    glm::mat4 objectToBody = glm::inverse(bodyToWorld) * GetTransform()->LocalToWorldMatrix();
    Outline outline = MakeOutline(objectToBody, 1.0f / physics.UnitsPerMetre());
    if (fixture_ && fixture_->GetBody() == body && fixture_->IsSensor() == isTrigger &&
        outline.Near(outline_)) {
        return;
    }
    DestroyFixture();
    // Stored as MakeOutline gave it; CreateFixture thickens only its own copy. Storing the
    // thickened one would make a tiny shape look changed at each sync and be rebuilt every time.
    outline_ = outline;
    fixture_ = CreateFixture(*body, outline);
}

b2Fixture* Collider2D::CreateFixture(b2Body& body, Outline outline) const {
    outline = Sturdy(outline);
    b2FixtureDef def;
    def.density = kDensity;
    def.friction = kFriction;
    def.isSensor = isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (outline.circle) {
        circle.m_p.Set(outline.centre.x, outline.centre.y);
        circle.m_radius = outline.radius;
        def.shape = &circle;
    } else {
        b2Vec2 points[4];
        for (size_t i = 0; i < 4; ++i) points[i].Set(outline.corners[i].x, outline.corners[i].y);
        // Set computes the convex hull, so the corners of a mirrored box, which run clockwise,
        // need no reordering.
        polygon.Set(points, 4);
        def.shape = &polygon;
    }
    b2Fixture* fixture = body.CreateFixture(&def);
    body.SetAwake(true);
    return fixture;
}

// A box of zero size gives Box2D no valid polygon. With the usual slop of 0.005 m, a side under
// 0.01 m or an area under 0.0001 square metres turns the outline into a 0.01 m square around its
// centre.
Collider2D::Outline Collider2D::Sturdy(Outline outline) {
    if (outline.circle) {
        outline.radius = std::max(outline.radius, kSmallestHalfExtent);
        return outline;
    }
    const auto& c = outline.corners;
    glm::vec2 across = c[1] - c[0];
    glm::vec2 up = c[3] - c[0];
    float smallest = 2.0f * kSmallestHalfExtent;
    bool sliver = glm::length(across) < smallest || glm::length(up) < smallest ||
                  std::abs(Cross(across, up)) < smallest * smallest;
    if (!sliver) return outline;
    glm::vec2 centre = (c[0] + c[2]) * 0.5f;
    float h = kSmallestHalfExtent;
    outline.corners = {centre + glm::vec2(-h, -h), centre + glm::vec2(h, -h),
                       centre + glm::vec2(h, h), centre + glm::vec2(-h, h)};
    return outline;
}

void Collider2D::DestroyFixture() {
    if (!fixture_) return;
    fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
}

void Collider2D::ReleaseOwnBody(Physics2D& physics) {
    if (!ownBody_) return;
    physics.DestroyBody(ownBody_);
    ownBody_ = nullptr;
    ownPose_.reset();
}

}  // namespace engine
