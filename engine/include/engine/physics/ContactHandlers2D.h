#pragma once

namespace engine {

class Collider2D;
struct Collision2D;

// 2D contact handlers. A component implements any of them. Each contact is told to the
// components of the collider's own object and, when the collider belongs to a rigidbody on
// another object (a parent), to the components of that object too. Both sides of a contact
// are told. Calls come after the physics step, never from inside it, so a handler may move,
// switch off or destroy anything. Handlers on inactive objects are skipped; a handler that
// is switched off (enabled = false) is still told, as scripts usually expect.
// An exit goes to the components that the pair's enter reached, so enters and exits balance
// for every component, even when a handler destroys one of the colliders part-way through.

class ITriggerEnter2DHandler {
public:
    virtual ~ITriggerEnter2DHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) = 0;
};

// Also sent when either collider is switched off or destroyed while overlapping, at that moment.
class ITriggerExit2DHandler {
public:
    virtual ~ITriggerExit2DHandler() = default;
    virtual void OnTriggerExit2D(Collider2D* other) = 0;
};

class ICollisionEnter2DHandler {
public:
    virtual ~ICollisionEnter2DHandler() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

// Also sent when either collider is switched off or destroyed while touching, at that moment.
class ICollisionExit2DHandler {
public:
    virtual ~ICollisionExit2DHandler() = default;
    virtual void OnCollisionExit2D(const Collision2D& collision) = 0;
};

}  // namespace engine
