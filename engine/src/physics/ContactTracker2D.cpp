/*
 * Turns the touching pairs of a step into enter and exit calls on components. Update compares them
 * with pairs_ and queues the differences; Deliver then walks the queue and calls the handlers.
 * Receivers come from the collider's object and its rigidbody's object; those reached by an enter
 * are noted in the pair's told lists, which the exit reads later. Handlers may lead back into
 * EndPairsOf, so pairs are looked up afresh and references checked before each call.
 */
#include "physics/ContactTracker2D.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// The components of the collider's object and of its rigidbody's object, if that is another.
std::vector<Ref<Component>> ReceiversOf(Collider2D* collider) {
    std::vector<GameObject*> objects{collider->GetGameObject()};
    Rigidbody2D* rigidbody = collider->AttachedRigidbody();
    if (rigidbody && rigidbody->GetGameObject() != objects.front()) {
        objects.push_back(rigidbody->GetGameObject());
    }
    // References rather than pointers, since one handler may destroy a component listed after it.
    std::vector<Ref<Component>> receivers;
    for (GameObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        for (Component* component : object->GetComponents<Component>()) {
            receivers.emplace_back(component);
        }
    }
    return receivers;
}

Component* Reachable(const Ref<Component>& ref) {
    Component* component = ref.Get();
    if (!component || !component->GetGameObject()->ActiveInHierarchy()) return nullptr;
    return component;
}

// Seen from self: collider and rigidbody are the other side, otherCollider is the listener's own.
Collision2D CollisionFor(Collider2D* self, Collider2D* other, const std::vector<glm::vec2>& points,
                         const glm::vec2& normal) {
    Collision2D collision;
    collision.collider = other;
    collision.rigidbody = other->AttachedRigidbody();
    collision.otherCollider = self;
    collision.normal = normal;
    for (const glm::vec2& point : points) collision.contacts.push_back({point, normal});
    return collision;
}

template <class Call>
void Guarded(Component* receiver, const char* what, Call call) {
    std::string name = receiver->GetGameObject()->Name();  // the call may destroy the receiver
    // An exception ends here, so the remaining receivers and queued changes are still served.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{0} of '{1}' failed: {2}", what, name, error.what());
    } catch (...) {
        Log::Error("{0} of '{1}' failed with an unknown exception", what, name);
    }
}
}  // namespace

// Index in the high half, generation in the low: index 3 with generation 2 gives 0x300000002. A
// reused index with a new generation is therefore a different key.
uint64_t ContactTracker2D::IdOf(const Collider2D* collider) {
    ObjectHandle handle = collider->Handle();
    return (static_cast<uint64_t>(handle.index) << 32) | handle.generation;
}

ContactTracker2D::Key ContactTracker2D::KeyOf(const Collider2D* a, const Collider2D* b) {
    return {IdOf(a), IdOf(b)};
}

void ContactTracker2D::Update(std::vector<Touch> touching) {
    std::map<Key, Touch*> now;
    for (Touch& touch : touching) {
        // Smaller id first, so a pair has one key whichever way round it is reported. When the
        // sides swap, the normal must turn too, to keep pointing from a to b.
        if (IdOf(touch.a) > IdOf(touch.b)) {
            std::swap(touch.a, touch.b);
            touch.normal = -touch.normal;
        }
        // The map points into touching, which must not grow from here on. A pair reported twice
        // keeps its first touch.
        now.emplace(KeyOf(touch.a, touch.b), &touch);
    }
    // Exits first: an object that leaves one zone and enters the next hears it in that order.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        auto found = now.find(it->first);
        // A pair whose trigger flag flipped counts as ended and begun again: its exit is queued
        // here and, with the entry erased, the loop below queues the enter.
        if (found != now.end() && found->second->trigger == it->second.trigger) {
            ++it;
            continue;
        }
        // The moved pair takes its told lists along, so the exit still knows whom to tell once the
        // entry is gone.
        queued_.push_back(Change{false, false, it->first, std::move(it->second), {}, {}});
        it = pairs_.erase(it);
    }
    for (auto& [key, touch] : now) {
        if (pairs_.count(key)) continue;
        Pair pair{touch->a, touch->b, touch->trigger, {}};
        pairs_.emplace(key, pair);
        queued_.push_back(Change{true, false, key, pair, touch->points, touch->normal});
    }
}

void ContactTracker2D::Deliver() {
    // By index: handlers may end pairs, which marks queued changes done, but never queue more.
    for (size_t i = 0; i < queued_.size(); ++i) {
        if (queued_[i].done) continue;
        // Marked before the call, so that EndPairsOf, reached from a handler, does not tell the
        // same exit a second time.
        queued_[i].done = true;
        Change change = queued_[i];
        Tell(change);
    }
    queued_.clear();
}

void ContactTracker2D::EndPairsOf(const Collider2D* collider) {
    uint64_t id = IdOf(collider);
    auto involves = [id](const Key& key) { return key.first == id || key.second == id; };
    // Endings are gathered before anyone is told, since a handler may cause another call of this
    // method, which would change pairs_ and queued_ under the loops.
    std::vector<Change> ending;
    // An exit already queued is told now, too: later the collider may be gone.
    for (Change& change : queued_) {
        if (change.done || change.enter || !involves(change.key)) continue;
        change.done = true;
        ending.push_back(change);
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (!involves(it->first)) {
            ++it;
            continue;
        }
        ending.push_back(Change{false, false, it->first, std::move(it->second), {}, {}});
        it = pairs_.erase(it);
    }
    for (const Change& change : ending) Tell(change);
}

bool ContactTracker2D::StillStands(const Change& change) const {
    if (!change.pair.a || !change.pair.b) return false;
    if (!change.enter) return true;
    // A queued enter whose pair EndPairsOf has erased finds no entry and is dropped.
    auto found = pairs_.find(change.key);
    return found != pairs_.end() && found->second.trigger == change.pair.trigger;
}

void ContactTracker2D::Tell(const Change& change) {
    for (int side = 0; side < 2; ++side) {
        if (change.enter) TellEnter(change, side);
        else TellExit(change, side);
    }
}

void ContactTracker2D::TellEnter(const Change& change, int side) {
    if (!StillStands(change)) return;
    Collider2D* self = side == 0 ? change.pair.a.Get() : change.pair.b.Get();
    // The stored normal points from a to b; each side hears it pointing at itself.
    glm::vec2 normal = side == 0 ? -change.normal : change.normal;
    for (const Ref<Component>& ref : ReceiversOf(self)) {
        // An earlier receiver may have destroyed either collider or ended the pair.
        if (!StillStands(change)) return;
        Component* receiver = Reachable(ref);
        if (!receiver) continue;
        // Noted in the live entry, as the change holds only a copy, and before the call, so that a
        // handler which ends the pair at once can still hear the exit. Components without an enter
        // handler are noted too, since they may handle the exit.
        pairs_.find(change.key)->second.told[side].push_back(ref);
        Collider2D* other = side == 0 ? change.pair.b.Get() : change.pair.a.Get();
        if (change.pair.trigger) {
            if (auto* handler = dynamic_cast<ITriggerEnter2DHandler*>(receiver)) {
                Guarded(receiver, "OnTriggerEnter2D", [&] { handler->OnTriggerEnter2D(other); });
            }
        } else if (auto* handler = dynamic_cast<ICollisionEnter2DHandler*>(receiver)) {
            Collision2D collision = CollisionFor(self, other, change.points, normal);
            Guarded(receiver, "OnCollisionEnter2D",
                    [&] { handler->OnCollisionEnter2D(collision); });
        }
    }
}

void ContactTracker2D::TellExit(const Change& change, int side) {
    for (const Ref<Component>& ref : change.pair.told[side]) {
        if (!StillStands(change)) return;
        Component* receiver = Reachable(ref);
        if (!receiver) continue;
        Collider2D* self = side == 0 ? change.pair.a.Get() : change.pair.b.Get();
        Collider2D* other = side == 0 ? change.pair.b.Get() : change.pair.a.Get();
        if (change.pair.trigger) {
            if (auto* handler = dynamic_cast<ITriggerExit2DHandler*>(receiver)) {
                Guarded(receiver, "OnTriggerExit2D", [&] { handler->OnTriggerExit2D(other); });
            }
        } else if (auto* handler = dynamic_cast<ICollisionExit2DHandler*>(receiver)) {
            // No points are kept for an exit, so contacts is empty and the normal carries no
            // direction.
            Collision2D collision = CollisionFor(self, other, {}, {});
            Guarded(receiver, "OnCollisionExit2D", [&] { handler->OnCollisionExit2D(collision); });
        }
    }
}

}  // namespace engine
