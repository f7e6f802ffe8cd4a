#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class b2Body;
class b2DistanceJoint;

namespace engine {

class Physics2D;
class Rigidbody2D;

// Pulls the rigidbody on its object towards a point of another body, or of the world, like a
// spring. Needs a Rigidbody2D on the same object. Changes to the fields take effect at the
// next physics step.
class SpringJoint2D : public Behaviour {
public:
    // Empty: the spring holds on to the world. If the body it names is destroyed, the spring
    // lets go.
    Ref<Rigidbody2D> connectedBody;
    // Where the spring holds this body, in the body's space (world units, turning with it).
    glm::vec2 anchor{0.0f};
    // Where it holds the connected body, in that body's space; a world position without one.
    glm::vec2 connectedAnchor{0.0f};
    // The rest length in world units. With autoConfigureDistance it is measured (and written
    // here) when the spring is attached.
    float distance = 0.0f;
    bool autoConfigureDistance = true;
    // 0: bounces for ever; 1: settles without overshooting.
    float dampingRatio = 0.0f;
    // Oscillations per second; 0 makes a rigid rod.
    float frequency = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;

    // What the Box2D joint was made from; a change means making it again.
    struct Attachment {
        b2Body* bodyA = nullptr;
        b2Body* bodyB = nullptr;
        glm::vec2 anchor{0.0f};
        glm::vec2 connectedAnchor{0.0f};
        bool autoConfigureDistance = true;
        float distance = 0.0f;
        bool rigid = false;
        float unitsPerMetre = 0.0f;
        bool operator==(const Attachment&) const = default;
    };

    void SyncJoint(Physics2D& physics);
    void DestroyJoint(Physics2D& physics);
    b2Body* ConnectedBox2DBody(Physics2D& physics) const;
    void Tune();
    void WarnAboutBadSettings();

    b2DistanceJoint* joint_ = nullptr;
    Attachment made_;
    bool warnedNoBody_ = false;
    bool warnedSettings_ = false;
};

}  // namespace engine
