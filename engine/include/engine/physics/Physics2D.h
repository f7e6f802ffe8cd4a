#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

class b2Body;
class b2Fixture;
class b2World;
struct b2Vec2;

namespace engine {

class Collider2D;
class ContactTracker2D;
class Engine;
class Rigidbody2D;
class SpringJoint2D;
class Transform;

// The 2D physics of one engine: a Box2D world stepped at every fixed step and kept in
// step with the transforms of the objects that carry rigidbodies and colliders. Positions,
// sizes, velocities and forces are in world units (pixels in this game); Box2D itself works
// in metres, PixelsPerMetre() apart. Each step: transforms moved by code are pushed into the
// world, the world steps, moving bodies are written back to their transforms, then trigger
// and collision callbacks are delivered (see ContactHandlers2D.h).
class Physics2D : public EngineSystem {
public:
    static constexpr int kAllLayers = ~0;

    // Where a body stands: its object's world position (z dropped) and turn about z (radians).
    struct Pose {
        glm::vec2 position{0.0f};
        float angle = 0.0f;
        bool operator==(const Pose&) const = default;
    };

    explicit Physics2D(Engine& engine);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The physics of the current engine; nullptr without one.
    static Physics2D* Current();

    // In metres per second squared, like the real thing: (0, -9.81) unless changed.
    static glm::vec2 Gravity();
    static void SetGravity(const glm::vec2& metresPerSecondSquared);
    // World units per metre: 100 unless changed.
    static float PixelsPerMetre();
    static void SetPixelsPerMetre(float pixels);

    // The collider under a world point (triggers included) that was switched on first.
    static Collider2D* OverlapPoint(const glm::vec2& point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point,
                                                    int layerMask = kAllLayers);

    void FixedStep(float step) override;

    static Pose PoseOf(const Transform& transform);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class SpringJoint2D;

    // Creates, moves, reshapes and re-attaches whatever changed since the last look.
    void SyncToWorld();
    // Moves the body to its transform's pose when code moved the transform since `synced`.
    void PushPose(b2Body& body, const Transform& transform, std::optional<Pose>& synced);
    void WriteBack(const std::vector<Pose>& before);
    void DeliverContacts();
    void RescaleBodies(float ratio);
    std::vector<Collider2D*> CollidersAt(const glm::vec2& point, int layerMask, bool firstOnly);

    b2Body* CreateBody(int bodyType, const Pose& pose);
    // Unhooks the colliders and joints on the body before Box2D destroys them with it.
    void DestroyBody(b2Body* body);
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void AddJoint(SpringJoint2D* joint);
    void RemoveJoint(SpringJoint2D* joint);

    b2World& World() { return *world_; }
    b2Body* Ground() const { return ground_; }
    float UnitsPerMetre() const { return pixelsPerMetre_; }
    b2Vec2 ToMetres(const glm::vec2& units) const;
    glm::vec2 ToUnits(const b2Vec2& metres) const;

    // Fixtures carry their collider and joints their SpringJoint2D as user data. Both are
    // destroyed when their component leaves the world (OnDisable), so the pointers never dangle.
    static Collider2D* ColliderOf(b2Fixture* fixture);

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;  // the world end of joints without a connected body
    float pixelsPerMetre_ = 100.0f;
    std::vector<Ref<Rigidbody2D>> bodies_;
    std::vector<Ref<Collider2D>> colliders_;
    std::vector<Ref<SpringJoint2D>> joints_;
    std::unique_ptr<ContactTracker2D> contacts_;
};

}  // namespace engine
