/*
 * Owns the items of a strip and relays their events to whoever shows or uses the inventory.
 * AddItem wires an item to selection and completion; a selection then narrows the wiring to the
 * chosen item, and completion opens it up again. Viewers learn of creation, selection, return and
 * removal through the controller's own events.
 */
#include "game/inventory/InventoryController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "game/inventory/InventoryViewer.h"

namespace game {

void InventoryController::Init() {
    FillItems();
    // Raised after the fill, so listeners receive the full list.
    inventoryCreated_.Raise(items);
}

void InventoryController::RemoveItem(IItem* item) {
    // The caller may hold the item only through this list: keep it alive for the listeners.
    ItemPtr kept;
    auto found =
        std::find_if(items.begin(), items.end(), [&](const ItemPtr& i) { return i.get() == item; });
    if (found != items.end()) {
        kept = *found;
        items.erase(found);
    }
    // Raised even when the item was not in the list, unlike removal by base id, which stays silent
    // if nothing matches.
    itemRemoved_.Raise(item);
}

void InventoryController::RemoveItem(int baseId) { Remove(baseId); }

void InventoryController::Remove(int baseId) {
    // Base ids may repeat; the first match in list order is the one removed.
    auto found = std::find_if(items.begin(), items.end(),
                              [&](const ItemPtr& i) { return i->BaseId() == baseId; });
    if (found == items.end()) return;
    ItemPtr kept = *found;
    items.erase(found);
    itemRemoved_.Raise(kept.get());
}

void InventoryController::ReturnItem(IItem* item) {
    // Selection is wired again from the callback, which the viewer runs once the item has glided
    // home.
    itemReturned_.Raise(item, [this] { Rearm(); });
}

void InventoryController::Rearm() {
    for (const ItemPtr& item : items) {
        // Unsubscribing first keeps a single subscription per item, however often this runs.
        item->Selected().Unsubscribe(this, &InventoryController::OnItemSelected);
        item->Selected().Subscribe(this, &InventoryController::OnItemSelected);
        item->Moving().Unsubscribe(this, &InventoryController::OnItemMoving);
    }
}

void InventoryController::OnReset() {
    for (const ItemPtr& item : items) {
        ReleaseSelectionAndCompletion(*item);
        item->Moving().Unsubscribe(this, &InventoryController::OnItemMoving);
    }
}

void InventoryController::ReleaseSelectionAndCompletion(IItem& item) {
    item.Selected().Unsubscribe(this, &InventoryController::OnItemSelected);
    item.Completed().Unsubscribe(this, &InventoryController::OnItemCompleted);
}

void InventoryController::OnItemSelected(IItem* item) {
    if (RestrictMouse) return;
    // While one item is held, the others must not be selectable or follow the pointer. Completion
    // stays wired, since it is what ends this state.
    for (const ItemPtr& each : items) {
        each->Selected().Unsubscribe(this, &InventoryController::OnItemSelected);
        each->Moving().Unsubscribe(this, &InventoryController::OnItemMoving);
    }
    item->Moving().Subscribe(this, &InventoryController::OnItemMoving);
    itemSelected_.Raise(item);
}

void InventoryController::OnItemMoving(IItem* item, glm::vec3 position) {
    item->MoveItem(position);
}

void InventoryController::OnItemCompleted(IItem* item, glm::vec3 position) {
    // The press set this flag; clearing it before the listeners run lets a listener that returns
    // the item set it again for the glide.
    InventoryViewer::NonInteractable() = false;
    for (const ItemPtr& each : items) {
        each->Selected().Unsubscribe(this, &InventoryController::OnItemSelected);
        each->Selected().Subscribe(this, &InventoryController::OnItemSelected);
    }
    item->Moving().Unsubscribe(this, &InventoryController::OnItemMoving);
    itemCompleted_.Raise(item, position);
}

void InventoryController::AddItem(ItemPtr item) {
    item->Selected().Subscribe(this, &InventoryController::OnItemSelected);
    item->Completed().Subscribe(this, &InventoryController::OnItemCompleted);
    items.push_back(std::move(item));
}

IItem::SpritePtr InventoryController::LoadSprite(const std::string& path) {
    framework::ResourcesLoaderBase* loader = framework::EntryPointBase::ResourcesLoader();
    if (!loader) {
        engine::Log::Error(
            "InventoryController: no resource loader for '{0}'; the item has no picture", path);
        return nullptr;
    }
    return loader->LoadSprite(path);
}

}  // namespace game
