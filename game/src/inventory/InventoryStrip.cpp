/*
 * Builds the whole inventory strip in code: a background panel, a masked horizontal scroll area
 * with a one-row grid, and two arrows. The viewer component sits on the root and is given its
 * template, grid and scroll area last, once these exist. Items are not made here; the viewer
 * copies the template into the grid later.
 */
#include "game/inventory/InventoryStrip.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/application/SceneKit.h"
#include "game/inventory/InventoryViewer.h"
#include "game/inventory/ItemViewer.h"

namespace game {
namespace {
const glm::vec2 kPanelSize{1190, 170};
// Leaves a margin of 20 units on each side of the panel.
const glm::vec2 kViewportSize{1150, 130};
// Centred at 656, an arrow spans 601 to 711, which clears the panel's edge at 595 and stays within
// the half width of 720.
const glm::vec2 kArrowSize{110, 110};
// The arrows sit just outside the shelf, inside the 1440 units every screen shows.
constexpr float kArrowX = 656.0f;

// The builder runs for a copy of the item, and it links the image to the ItemViewer so that the
// viewer can change the picture.
engine::Prefab ItemTemplate() {
    return engine::Prefab("Item", [] {
        engine::GameObject* object = engine::GameObject::CreateUI("Item");
        auto* image = object->AddComponent<engine::Image>();
        image->preserveAspect = true;
        object->AddComponent<ItemViewer>()->image = image;
        return object;
    });
}

void AddArrow(const char* name, const char* picture, float x, engine::Transform* parent,
              InventoryViewer* viewer, void (InventoryViewer::*handler)()) {
    // The button's handler can outlive the viewer, so it holds a Ref and checks it on each click
    // instead of keeping a bare pointer.
    engine::Ref<InventoryViewer> ref(viewer);
    SceneKit::CreateButton(
        name, parent, {.picture = picture, .position = {x, 0}, .size = kArrowSize}, [ref, handler] {
            if (InventoryViewer* v = ref.Get()) (v->*handler)();
        });
}
}  // namespace

InventoryViewer* InventoryStrip::Create(engine::Transform* parent, const glm::vec2& position) {
    engine::RectTransform* root =
        SceneKit::CreateRect("Inventory", parent, {.position = position, .size = kPanelSize});
    auto* viewer = root->GetGameObject()->AddComponent<InventoryViewer>();
    engine::Image* panel = SceneKit::CreateImage(
        "InventoryPanel", root, {.picture = "Graphics/Common/inventory_strip", .size = kPanelSize});
    // The panel is decoration and must not take pointer events.
    panel->raycastTarget = false;

    // A transparent picture over the scroll area catches drags on empty space.
    engine::Image* viewport =
        SceneKit::CreateImage("InventoryScrollArea", root, {.size = kViewportSize});
    viewport->color = glm::vec4(0.0f);
    // Clips items scrolled past the edge. A dragged item has to leave this branch of the tree to
    // be seen outside it.
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Clamped keeps the content from being pulled beyond its ends.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform* content =
        SceneKit::CreateRect("InventoryGrid", viewport->GetTransform(), {.size = kViewportSize});
    auto* grid = content->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {CellSize, CellSize};
    grid->spacing = {CellSpacing, 0};
    // One fixed row makes the grid grow sideways, the only direction that scrolls.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    scroll->content = content;
    scroll->viewport = viewport->GetRectTransform();

    AddArrow("InventoryLeftButton", "Graphics/Common/inventory_arrow_left", -kArrowX, root, viewer,
             &InventoryViewer::OnLeftButtonClicked);
    AddArrow("InventoryRightButton", "Graphics/Common/inventory_arrow_right", kArrowX, root, viewer,
             &InventoryViewer::OnRightButtonClicked);

    viewer->itemViewerTemplate = ItemTemplate();
    viewer->grid = grid;
    viewer->scrollArea = scroll;
    return viewer;
}

}  // namespace game
