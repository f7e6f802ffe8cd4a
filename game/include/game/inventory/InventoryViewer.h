#pragma once

#include <functional>
#include <map>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "game/inventory/IInventory.h"
#include "library/views/BaseTargetViewer.h"

namespace engine {
class GridLayoutGroup;
class ScrollRect;
}  // namespace engine

namespace game {

class ItemViewer;

// Shows an inventory as a horizontal strip of item pictures in a scroll area: takes a
// dragged item out of the strip so it can follow the finger over the scene, glides a
// returned item back and destroys the picture of an accepted one.
class InventoryViewer : public library::BaseTargetViewer<IInventory> {
public:
    // Set while an item is pressed, dragged or gliding back, in any strip: one at a time. It
    // belongs to the running engine's services, so a new engine starts with it clear.
    static bool& NonInteractable();

    engine::Prefab itemViewerTemplate;
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<engine::ScrollRect> scrollArea;
    // An item left the strip for good; the colour its picture stands for (see ColorOf).
    engine::Event<glm::vec4> OnItemCompletedAction;

    using library::BaseTargetViewer<IInventory>::Show;
    void Show(IInventory* inventory) override;
    void Hide() override;

    // The strip's arrow buttons: one item's share of the scroll range, within 0..1.
    void OnRightButtonClicked();
    void OnLeftButtonClicked();

    // The view of an item by its Id; nullptr when it has none.
    ItemViewer* ViewerOf(int itemId) const;
    size_t ViewerCount() const { return itemViewers.size(); }
    // Opaque black plus a tint that depends on the fruit a sprite name shows.
    static glm::vec4 ColorOf(const std::string& spriteName);

protected:
    void Awake() override;

private:
    void Subscribe(IInventory* inventory);
    void Unsubscribe(IInventory* inventory);
    void OnInventoryCreated(const IInventory::Items& items);
    void CreateViewers(const IInventory::Items& items);
    void OnOnNeedToMoveItem(IItem* item);
    void OnNeedToReturnItem(IItem* item, std::function<void()> callback);
    void OnItemViewerReturned(IItem* item);
    void OnItemRemoved(IItem* item);
    void Scroll(float direction);

    std::map<int, engine::Ref<ItemViewer>> itemViewers;
    std::function<void()> onItemRemoved = [] {};
};

}  // namespace game
