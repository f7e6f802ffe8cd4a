#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class GameObject;
}

namespace library {
class ColliderTrigger2D;
}

namespace game {

class EggController;

// The basket: dragged left and right at its own height, it catches the eggs that fall into
// its trigger.
class BasketController : public library::OptimizedBehaviour, public engine::IDragHandler {
public:
    engine::Event<EggController*> EggCollected;
    // While set, drags leave the basket where it is.
    bool RestrictDragging = false;
    // Called on every drag before the basket moves; empty: nothing is called.
    std::function<void()> OnBascketDragAction;

    // Puts the basket at the point's horizontal position, keeping its own height and depth.
    void Move(const glm::vec3& position);
    void OnEggTriggered(engine::GameObject* obj);
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<library::ColliderTrigger2D> colliderTrigger2D;
};

}  // namespace game
