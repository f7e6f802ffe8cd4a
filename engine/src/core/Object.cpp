/*
 * Gives each object a handle made of a slot index and a generation, and turns handles back into
 * pointers. Construction claims a slot, and Invalidate releases it, either early or from the
 * destructor. A handle kept after that resolves to null instead of a dangling pointer.
 */
#include "engine/core/Object.h"
#include "engine/core/Check.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used: a zero handle is empty
    std::vector<uint32_t> free;
    size_t live = 0;
};
ObjectTable& Table() {
    static ObjectTable table;
    return table;
}
}  // namespace

Object::Object() {
    ObjectTable& table = Table();
    uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    table.slots[index].object = this;
    handle_ = ObjectHandle{index, table.slots[index].generation};
    ++table.live;
}

Object::~Object() { Invalidate(); }

void Object::Invalidate() {
    // After an early Invalidate the handle is zero, so the destructor's second call stops here and
    // the slot is not freed twice.
    if (handle_.index == 0) return;
    ObjectTable& table = Table();
    Slot& slot = table.slots[handle_.index];
    DEBUG_ASSERT(slot.object == this && slot.generation == handle_.generation);
    if (slot.object == this && slot.generation == handle_.generation) {
        slot.object = nullptr;
        // Makes old handles stale before the slot is reused: after {5, 1} is released, the next
        // object there gets {5, 2}, and resolving {5, 1} gives null.
        ++slot.generation;
        table.free.push_back(handle_.index);
        --table.live;
    }
    handle_ = ObjectHandle{};
}

bool Object::IsAlive() const { return handle_.index != 0; }

Object* Object::Resolve(ObjectHandle handle) {
    if (handle.index == 0) return nullptr;
    ObjectTable& table = Table();
    if (handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

}  // namespace engine
