#pragma once

#include <string>

#include "game/inventory/IInventory.h"
#include "library/views/IViewerTarget.h"

namespace game {

// The common inventory: subclasses fill the items, the rest is shared. Only one item is
// handled at a time: while one is dragged the others cannot be selected.
class InventoryController : public IInventory, public library::IViewerTarget {
public:
    // While set no item can be selected any more; activities set it when they end.
    bool RestrictMouse = false;

    engine::Event<const Items&>& InventoryCreated() override { return inventoryCreated_; }
    engine::Event<IItem*>& ItemRemoved() override { return itemRemoved_; }
    engine::Event<IItem*, glm::vec3>& ItemCompleted() override { return itemCompleted_; }
    engine::Event<IItem*>& ItemSelected() override { return itemSelected_; }
    engine::Event<IItem*, std::function<void()>>& ItemReturned() override { return itemReturned_; }

    void Init() override;
    void RemoveItem(IItem* item) override;
    void RemoveItem(int baseId) override;
    void ReturnItem(IItem* item) override;
    void Reset() override { OnReset(); }

    // Shown by the view registered for IInventory, whatever the subclass.
    library::ViewTarget Target() override { return library::ViewTarget::As<IInventory>(this); }
    const Items& GetItems() const { return items; }

protected:
    virtual void FillItems() = 0;
    // Unsubscribes the selection, completion and moving handlers from every item.
    virtual void OnReset();
    virtual void OnItemSelected(IItem* item);
    virtual void OnItemCompleted(IItem* item, glm::vec3 position);
    virtual void OnItemMoving(IItem* item, glm::vec3 position);
    virtual void Remove(int baseId);

    // Subscribes the inventory's handlers to a new item and appends it.
    void AddItem(ItemPtr item);
    // Unsubscribes the selection and completion handlers from the item.
    void ReleaseSelectionAndCompletion(IItem& item);
    // Every item's Selected holds the selection handler once, and none is followed any more.
    void Rearm();
    // A sprite through the game's resource loader; empty (and logged) when it cannot load.
    static IItem::SpritePtr LoadSprite(const std::string& path);

    Items items;

private:
    engine::Event<const Items&> inventoryCreated_;
    engine::Event<IItem*> itemRemoved_;
    engine::Event<IItem*, glm::vec3> itemCompleted_;
    engine::Event<IItem*> itemSelected_;
    engine::Event<IItem*, std::function<void()>> itemReturned_;
};

}  // namespace game
