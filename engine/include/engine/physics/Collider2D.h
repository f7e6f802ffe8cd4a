#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider belongs to the rigidbody on its own object or on the
// nearest parent that has one; without any it is a static body of its own. It follows its
// object's world position, rotation and scale, also when code moves the object. Switching it
// off (or deactivating or destroying its object) takes it out of the world and ends its
// contacts, with exit callbacks.
class Collider2D : public Behaviour {
public:
    // A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and pushes nothing.
    bool isTrigger = false;
    // Centre of the shape in the object's local space.
    glm::vec2 offset{0.0f};

    // The rigidbody this collider belongs to; nullptr when it is a static body of its own.
    Rigidbody2D* AttachedRigidbody() const;
    // Whether a world point lies inside; false while the collider is not in the world.
    bool OverlapPoint(const glm::vec2& point) const;

protected:
    // The shape in the space of the body it belongs to, in metres.
    struct Outline {
        bool circle = false;
        std::array<glm::vec2, 4> corners{};  // a box, which scale and rotation may skew
        glm::vec2 centre{0.0f};              // a circle
        float radius = 0.0f;
        bool Near(const Outline& other) const;
    };
    // objectToBody maps this object's local space to the body's space, in world units.
    virtual Outline MakeOutline(const glm::mat4& objectToBody, float metresPerUnit) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;

    // Puts the fixture on the right body with the current shape, rebuilding it when needed.
    void SyncFixture(Physics2D& physics);
    void DestroyFixture();
    void ReleaseOwnBody(Physics2D& physics);
    b2Fixture* CreateFixture(b2Body& body, Outline outline) const;
    // Box2D refuses slivers; a collider squeezed to nothing (say, scaled in from zero)
    // becomes a speck instead.
    static Outline Sturdy(Outline outline);

    b2Fixture* fixture_ = nullptr;
    Outline outline_;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigidbody
    std::optional<Physics2D::Pose> ownPose_;
};

}  // namespace engine
