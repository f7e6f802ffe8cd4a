/*
 * Shows one item and turns pointer events on its picture into calls on that item. The item's
 * events come back through the inventory and move the view or change its sprite, so a drag passes
 * through the model instead of moving the picture directly. A press claims the shared busy flag;
 * completion, the end of a glide or disabling this view releases it.
 */
#include "game/inventory/ItemViewer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/inventory/InventoryViewer.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {
namespace {
glm::vec3 ScreenPoint(const engine::PointerEventData& eventData) {
    return {eventData.position, 0.0f};
}
}  // namespace

void ItemViewer::Awake() {
    library::BehaviourExtensions::Check(this, "image", image.Get() != nullptr,
                                        engine::LogLevel::Error);
}

void ItemViewer::Show(std::shared_ptr<IItem> item) {
    // Drops the previous item's events before item_ is replaced, while that item can still be
    // reached.
    Unsubscribe();
    item_ = std::move(item);
    if (!item_) return;
    if (image) image->sprite = item_->Sprite();
    item_->Move().Subscribe(this, &ItemViewer::OnMove);
    item_->SpriteChanged().Subscribe(this, &ItemViewer::OnSpriteChanged);
}

void ItemViewer::Unsubscribe() {
    if (!item_) return;
    item_->Move().Unsubscribe(this, &ItemViewer::OnMove);
    item_->SpriteChanged().Unsubscribe(this, &ItemViewer::OnSpriteChanged);
}

void ItemViewer::OnMove(glm::vec3 position) { CachedTransform()->SetPosition(position); }

void ItemViewer::OnSpriteChanged(IItem::SpritePtr sprite) {
    if (!image) return;
    image->sprite = std::move(sprite);
    // The game sprite and the inventory sprite may differ in size, so the picture is resized with
    // each swap.
    image->SetNativeSize();
}

void ItemViewer::MoveToTarget(const glm::vec3& target, std::function<void(IItem*)> callback) {
    cachedCallback_ = std::move(callback);
    gliding_ = true;
    StartRoutine(Glide(target));
}

// Moves in a straight line from the current place. Progress grows by moveSpeed per second, so a
// speed of 2 takes about half a second at any distance. Clamping at 1 lands exactly on the target,
// which ends the loop.
engine::Routine ItemViewer::Glide(glm::vec3 target) {
    glm::vec3 start = CachedTransform()->Position();
    float t = 0.0f;
    while (glm::distance(CachedTransform()->Position(), target) > 0.1f) {
        CachedTransform()->SetPosition(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        t += engine::Time::DeltaTime() * moveSpeed;
        co_await engine::NextFrame();
    }
    gliding_ = false;
    // Released before the callback, which puts the view back in the grid.
    InventoryViewer::NonInteractable() = false;
    if (cachedCallback_) cachedCallback_(item_.get());
}

void ItemViewer::OnPointerDown(engine::PointerEventData& eventData) {
    // Refuses a press while another item is busy, but lets through the view that already holds the
    // flag.
    if (!item_ || (InventoryViewer::NonInteractable() && !InDragging)) return;
    InventoryViewer::NonInteractable() = true;
    InDragging = true;
    item_->SetStartPosition(CachedTransform()->Position());
    item_->Click(ScreenPoint(eventData));
    if (OnPressAction) OnPressAction();
}

void ItemViewer::OnBeginDrag(engine::PointerEventData&) {
    if (!item_ || !InventoryViewer::NonInteractable() || !InDragging) return;
    // Taken before BeginDrag, because selection moves the view to another parent; a returned item
    // glides to this point.
    item_->SetStartPosition(CachedTransform()->Position());
    item_->BeginDrag();
}

void ItemViewer::OnDrag(engine::PointerEventData& eventData) {
    if (item_ && InDragging) item_->Drag(ScreenPoint(eventData));
}

void ItemViewer::OnEndDrag(engine::PointerEventData& eventData) {
    // After a release InDragging is already false, so the item is not dropped twice.
    if (item_ && InDragging) item_->EndDrag(ScreenPoint(eventData));
}

void ItemViewer::OnPointerUp(engine::PointerEventData&) {
    if (!item_ || !InDragging) return;
    // The release comes before the end of the drag: the item is dropped where its picture is,
    // under the finger.
    item_->EndDrag(CachedTransform()->Position());
    InDragging = false;
}

void ItemViewer::OnDisable() {
    if (OnItemDisable) {
        // Moved out and cleared first, so the action runs once even if it disables the view again.
        auto action = std::move(OnItemDisable);
        OnItemDisable = nullptr;
        action();
    }
    // Leaving while this item is held or gliding back must not leave every strip refusing
    // presses: the busy flag is this view's to clear.
    if (InDragging || gliding_) InventoryViewer::NonInteractable() = false;
    InDragging = false;
    gliding_ = false;
    Unsubscribe();
}

}  // namespace game
