/*
 * Shows an inventory as a scrolling row of item views and keeps that row in step with the
 * inventory's events. Creation builds one view per item, keyed by item id; selection lifts a view
 * out of the grid, a return glides it back, and removal destroys it. A busy flag shared by all
 * strips blocks new presses while an item is held or gliding.
 */
#include "game/inventory/InventoryViewer.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/inventory/ItemViewer.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {
namespace {
// Kept in the service registry, so views and controllers reach the same flag without knowing each
// other.
struct InventoryBusy {
    bool nonInteractable = false;
};
}  // namespace

// Returns a reference: callers both read and assign the flag through it.
bool& InventoryViewer::NonInteractable() {
    return engine::Services::Current().Get<InventoryBusy>().nonInteractable;
}

void InventoryViewer::Awake() {
    BaseTargetViewer<IInventory>::Awake();
    using library::BehaviourExtensions;
    BehaviourExtensions::Check(this, "Item viewer prefab", static_cast<bool>(itemViewerTemplate),
                               engine::LogLevel::Error);
    BehaviourExtensions::Check(this, "GridLayoutGroup", grid.Get() != nullptr,
                               engine::LogLevel::Error);
    BehaviourExtensions::Check(this, "Scroll rect", scrollArea.Get() != nullptr,
                               engine::LogLevel::Error);
}

void InventoryViewer::Show(IInventory* inventory) {
    // Must come before the base call, while Target is still the old inventory; otherwise the old
    // one would go on calling this viewer.
    if (Target) Unsubscribe(Target);
    BaseTargetViewer<IInventory>::Show(inventory);
    // A strip left mid-drag (the child went home) may have left the flag set.
    NonInteractable() = false;
    if (inventory) Subscribe(inventory);
}

void InventoryViewer::Hide() {
    // Detach while Target is still known.
    if (Target) Unsubscribe(Target);
    BaseTargetViewer<IInventory>::Hide();
}

void InventoryViewer::Subscribe(IInventory* inventory) {
    inventory->InventoryCreated().Subscribe(this, &InventoryViewer::OnInventoryCreated);
    inventory->ItemSelected().Subscribe(this, &InventoryViewer::OnOnNeedToMoveItem);
    inventory->ItemReturned().Subscribe(this, &InventoryViewer::OnNeedToReturnItem);
    inventory->ItemRemoved().Subscribe(this, &InventoryViewer::OnItemRemoved);
}

// Must mirror Subscribe line for line, or a handler stays attached after the strip moves on.
void InventoryViewer::Unsubscribe(IInventory* inventory) {
    inventory->InventoryCreated().Unsubscribe(this, &InventoryViewer::OnInventoryCreated);
    inventory->ItemSelected().Unsubscribe(this, &InventoryViewer::OnOnNeedToMoveItem);
    inventory->ItemReturned().Unsubscribe(this, &InventoryViewer::OnNeedToReturnItem);
    inventory->ItemRemoved().Unsubscribe(this, &InventoryViewer::OnItemRemoved);
}

void InventoryViewer::OnRightButtonClicked() { Scroll(+1.0f); }

void InventoryViewer::OnLeftButtonClicked() { Scroll(-1.0f); }

void InventoryViewer::Scroll(float direction) {
    // An empty strip has nothing to scroll to.
    if (!scrollArea || itemViewers.empty()) return;
    float position = scrollArea->HorizontalNormalizedPosition();
    // Already at the end in the asked direction: 0 is the left end and 1 the right.
    if (direction > 0 ? position >= 1.0f : position <= 0.0f) return;
    // The step shrinks as the strip fills: with five views it is 0.2, so a right click at 0.4
    // moves to 0.6.
    float step = 1.0f / static_cast<float>(itemViewers.size());
    scrollArea->SetHorizontalNormalizedPosition(position + direction * step);
}

ItemViewer* InventoryViewer::ViewerOf(int itemId) const {
    auto found = itemViewers.find(itemId);
    // Null covers an unknown id as well as a view that has since been destroyed.
    return found == itemViewers.end() ? nullptr : found->second.Get();
}

void InventoryViewer::OnInventoryCreated(const IInventory::Items& items) { CreateViewers(items); }

void InventoryViewer::CreateViewers(const IInventory::Items& items) {
    itemViewers.clear();
    if (!itemViewerTemplate || !grid) return;
    for (const IInventory::ItemPtr& item : items) {
        // The id is the map key, so a second view under the same id could not be found again.
        if (itemViewers.count(item->Id())) {
            engine::Log::Error(
                "InventoryViewer: two items with the id {0}; only the first is shown", item->Id());
            continue;
        }
        engine::GameObject* copy = itemViewerTemplate.Instantiate(grid->GetTransform(), false);
        auto* viewer = copy ? copy->GetComponent<ItemViewer>() : nullptr;
        if (!viewer) {
            engine::Log::Error("'{0}' has invalid '{1}' value", GetGameObject()->Name(),
                               "Item viewer prefab");
            if (copy) engine::GameObject::Destroy(copy);
            // The template itself is unusable, so trying the remaining items would fail the same
            // way.
            return;
        }
        copy->SetName("Item_" + std::to_string(item->Id()));
        viewer->Show(item);
        itemViewers.emplace(item->Id(), viewer);
    }
}

void InventoryViewer::OnOnNeedToMoveItem(IItem* item) {
    // Moves the view from the grid to the strip's root, out of the layout and the scroll mask, so
    // it can follow the finger anywhere.
    if (ItemViewer* viewer = ViewerOf(item->Id()))
        viewer->GetTransform()->SetParent(GetTransform(), false);
}

void InventoryViewer::OnNeedToReturnItem(IItem* item, std::function<void()> callback) {
    ItemViewer* viewer = ViewerOf(item->Id());
    if (!viewer) return;
    // Blocks presses during the glide; the view clears the flag on arrival.
    NonInteractable() = true;
    // One slot is enough because the busy flag allows one glide at a time.
    onItemRemoved = std::move(callback);
    viewer->MoveToTarget(item->StartPosition(),
                         [this](IItem* returned) { OnItemViewerReturned(returned); });
}

// Puts the view back under the layout, at the end of the row rather than in its old place, then
// runs the stored callback, which makes the items selectable again.
void InventoryViewer::OnItemViewerReturned(IItem* item) {
    if (ItemViewer* viewer = ViewerOf(item->Id())) {
        if (grid) {
            viewer->GetTransform()->SetParent(grid->GetTransform(), false);
            viewer->GetTransform()->SetAsLastSibling();
        }
    }
    if (onItemRemoved) onItemRemoved();
}

void InventoryViewer::OnItemRemoved(IItem* item) {
    ItemViewer* viewer = ViewerOf(item->Id());
    if (!viewer) return;
    // The name is read while the view still exists, because it picks the colour passed to the
    // listeners.
    std::string spriteName =
        viewer->image && viewer->image->sprite ? viewer->image->sprite->Name() : "";
    OnItemCompletedAction.Raise(ColorOf(spriteName));
    // The entry goes first, so later lookups no longer find a view that is about to be destroyed.
    itemViewers.erase(item->Id());
    // Off at once, so the strip closes the gap this frame; gone at the end of it.
    viewer->GetGameObject()->SetActive(false);
    engine::GameObject::Destroy(viewer->GetGameObject());
}

// Matches the sprite's exact name: "cherry" gives (0.055, 0, 0, 2), and an unlisted or empty name
// keeps the green default.
glm::vec4 InventoryViewer::ColorOf(const std::string& spriteName) {
    glm::vec3 tint{0.03f, 0.055f, 0.03f};
    if (spriteName == "orange") tint = {0.055f, 0.03f, 0.0f};
    else if (spriteName == "apple") tint = {0.02f, 0.055f, 0.0f};
    else if (spriteName == "banana") tint = {0.055f, 0.055f, 0.0f};
    else if (spriteName == "cherry") tint = {0.055f, 0.0f, 0.0f};
    // Opaque black plus an opaque tint: the alpha adds up to 2.
    return {tint, 2.0f};
}

}  // namespace game
