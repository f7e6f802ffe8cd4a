#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "game/inventory/IItem.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Image;
}

namespace game {

// The picture of one item in a strip. It turns the child's presses and drags on it into the
// item's actions, follows the item while dragged and glides back when the item is returned.
class ItemViewer : public library::OptimizedBehaviour,
                   public engine::IPointerDownHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IPointerUpHandler {
public:
    // Share of the way back covered per second.
    float moveSpeed = 3.0f;
    engine::Ref<engine::Image> image;
    // Run at every accepted press, and once when the view is disabled; set by the tutorial.
    std::function<void()> OnPressAction;
    std::function<void()> OnItemDisable;
    // Between an accepted press and its release.
    bool InDragging = false;

    void Show(std::shared_ptr<IItem> item);
    IItem* GetItem() const { return item_.get(); }
    // Glides to a world position, then calls back with the item.
    void MoveToTarget(const glm::vec3& target, std::function<void(IItem*)> callback);
    bool IsGliding() const { return gliding_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnMove(glm::vec3 position);
    void OnSpriteChanged(IItem::SpritePtr sprite);
    void Unsubscribe();
    engine::Routine Glide(glm::vec3 target);

    std::shared_ptr<IItem> item_;
    std::function<void(IItem*)> cachedCallback_;
    bool gliding_ = false;
};

}  // namespace game
