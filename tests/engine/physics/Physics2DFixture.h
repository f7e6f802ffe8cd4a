#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "testkit/TestEngine.h"

namespace physics_test {}  // namespace physics_test

namespace engine {
// Readable test names for parameters of this type.
inline void PrintTo(RigidbodyType2D type, std::ostream* out) {
    *out << (type == RigidbodyType2D::Dynamic     ? "Dynamic"
             : type == RigidbodyType2D::Kinematic ? "Kinematic"
                                                  : "Static");
}
}  // namespace engine

namespace physics_test {

// Counts fixed steps, so tests can run an exact number of them.
class StepCounter : public engine::MonoBehaviour {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

// Writes every contact callback it gets as "<kind> <other object>"; keeps the last collision.
class ContactRecorder : public engine::MonoBehaviour,
                        public engine::ITriggerEnter2DHandler,
                        public engine::ITriggerExit2DHandler,
                        public engine::ICollisionEnter2DHandler,
                        public engine::ICollisionExit2DHandler {
public:
    std::vector<std::string> journal;
    // Also written here, for tests that outlive the recorder.
    std::vector<std::string>* copy = nullptr;
    engine::Collision2D lastEnter;

    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        lastEnter = collision;
        Note("CollisionEnter", collision.collider);
    }
    void OnCollisionExit2D(const engine::Collision2D& collision) override {
        Note("CollisionExit", collision.collider);
    }

private:
    void Note(const std::string& kind, engine::Collider2D* other) {
        journal.push_back(kind + " " + (other ? other->GetGameObject()->Name() : "?"));
        if (copy) copy->push_back(journal.back());
    }
};

// A fresh headless engine with one empty scene, and helpers to build bodies in it.
class Physics2DFixture : public ::testing::Test {
protected:
    Physics2DFixture() {
        engine.MakeScene();
        counter_ = engine::GameObject::Create("Steps")->AddComponent<StepCounter>();
    }

    // Runs frames until `count` more fixed steps have run.
    void Steps(int count) {
        int target = counter_->steps + count;
        while (counter_->steps < target) engine.Frames(1);
    }

    // A box; with a body type it gets a Rigidbody2D, without one it is a lone static collider.
    engine::GameObject* Box(const std::string& name, glm::vec2 position, glm::vec2 size,
                            std::optional<engine::RigidbodyType2D> body = std::nullopt,
                            bool trigger = false) {
        engine::GameObject* object = Place(name, position, body);
        auto* collider = object->AddComponent<engine::BoxCollider2D>();
        collider->size = size;
        collider->isTrigger = trigger;
        return object;
    }

    engine::GameObject* Ball(const std::string& name, glm::vec2 position, float radius,
                             std::optional<engine::RigidbodyType2D> body = std::nullopt,
                             bool trigger = false) {
        engine::GameObject* object = Place(name, position, body);
        auto* collider = object->AddComponent<engine::CircleCollider2D>();
        collider->radius = radius;
        collider->isTrigger = trigger;
        return object;
    }

    static glm::vec2 PositionOf(engine::GameObject* object) {
        return glm::vec2(object->GetTransform()->Position());
    }
    static void MoveTo(engine::GameObject* object, glm::vec2 position) {
        object->GetTransform()->SetPosition(glm::vec3(position, 0.0f));
    }

    testkit::TestEngine engine;

private:
    engine::GameObject* Place(const std::string& name, glm::vec2 position,
                              std::optional<engine::RigidbodyType2D> body) {
        engine::GameObject* object = engine::GameObject::Create(name);
        MoveTo(object, position);
        if (body) object->AddComponent<engine::Rigidbody2D>()->SetBodyType(*body);
        return object;
    }

    StepCounter* counter_ = nullptr;
};

}  // namespace physics_test
