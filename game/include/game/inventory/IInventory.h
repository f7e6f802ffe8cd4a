#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "game/inventory/IItem.h"

namespace game {

// The model of an activity's strip of items: it creates them, lets one be handled at a time
// and tells its listeners what happens to them. The activity answers each completed item
// with RemoveItem (it fits) or ReturnItem (it goes back into the strip).
class IInventory {
public:
    using ItemPtr = std::shared_ptr<IItem>;
    using Items = std::vector<ItemPtr>;

    virtual ~IInventory() = default;

    virtual engine::Event<const Items&>& InventoryCreated() = 0;
    virtual engine::Event<IItem*>& ItemRemoved() = 0;
    virtual engine::Event<IItem*, glm::vec3>& ItemCompleted() = 0;
    virtual engine::Event<IItem*>& ItemSelected() = 0;
    // The listener calls the callback when the item is back in its place.
    virtual engine::Event<IItem*, std::function<void()>>& ItemReturned() = 0;

    // Fills the items and announces them.
    virtual void Init() = 0;
    // Removes the item (nothing when absent) and raises ItemRemoved in any case.
    virtual void RemoveItem(IItem* item) = 0;
    // Removes the first item whose BaseId is `baseId`; nothing when there is none.
    virtual void RemoveItem(int baseId) = 0;
    virtual void ReturnItem(IItem* item) = 0;
    // Lets go of the items' events.
    virtual void Reset() = 0;
};

}  // namespace game
