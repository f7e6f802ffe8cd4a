#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D {
    Dynamic,    // moved by the physics: gravity, forces, contacts
    Kinematic,  // moved by code or by its velocity; pushes dynamic bodies, is not pushed
    Static,     // stays where code puts it
};

// A body of the 2D physics. The colliders on its object, and on child objects without a
// rigidbody of their own, belong to it. Velocities are in world units per second and
// degrees per second; forces in kilogram world units per second squared. Settings made while
// the object is inactive are kept and apply once it is active.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D BodyType() const { return type_; }
    // A body switched to kinematic stops where it is: its velocities are cleared.
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    // True: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic);
    // False takes the body and its colliders out of the simulation and of the queries.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    glm::vec2 Velocity() const;
    void SetVelocity(const glm::vec2& unitsPerSecond);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // In kilograms, from the colliders: one kilogram per square metre of area.
    float Mass() const;

    // Pushes until the next step; ignored while the body is not in the world.
    void AddForce(const glm::vec2& force);
    void AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPosition);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    friend class SpringJoint2D;

    void CreateBody(Physics2D& physics);
    void DestroyBody(Physics2D& physics);

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1.0f;
    // Kept while there is no body, so they survive deactivation.
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;

    b2Body* body_ = nullptr;
    std::optional<Physics2D::Pose> syncedPose_;
};

}  // namespace engine
