#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Component;

// Remembers which collider pairs touch from one step to the next and turns the changes
// into enter and exit callbacks. Callbacks are queued while the step's pairs are compared
// and delivered afterwards, each after checking that both colliders (and the receiver)
// still exist, so handlers may switch off or destroy anything. An exit goes only to the
// components that were reached by that pair's enter, so enters and exits always balance.
class ContactTracker2D {
public:
    // A pair touching in this step.
    struct Touch {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool trigger = false;
        std::vector<glm::vec2> points;  // world units; collisions only
        glm::vec2 normal{0.0f};         // from a towards b
    };

    // Compares this step's touching pairs with the last step's and queues the changes.
    void Update(std::vector<Touch> touching);
    void Deliver();
    // Ends every pair of a collider that leaves the world, telling both sides now, while
    // both still exist.
    void EndPairsOf(const Collider2D* collider);

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
        // Per side, the components the enter reached.
        std::array<std::vector<Ref<Component>>, 2> told;
    };
    struct Change {
        bool enter = false;
        bool done = false;
        Key key;
        Pair pair;
        std::vector<glm::vec2> points;
        glm::vec2 normal{0.0f};
    };

    static uint64_t IdOf(const Collider2D* collider);
    static Key KeyOf(const Collider2D* a, const Collider2D* b);
    void Tell(const Change& change);
    void TellEnter(const Change& change, int side);
    void TellExit(const Change& change, int side);
    // An enter still stands while its pair does; an exit only needs both colliders.
    bool StillStands(const Change& change) const;

    std::map<Key, Pair> pairs_;
    std::vector<Change> queued_;
};

}  // namespace engine
