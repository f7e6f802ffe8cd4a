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

class WaterMelonController;

// The trampoline: follows the finger sideways at its own height, and tells when a melon lands
// on it.
class TramplineController : public library::OptimizedBehaviour,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler {
public:
    // The closest the trampoline comes to a side of the screen, in screen pixels.
    float moveOffset = 25.0f;
    // While set, drags are ignored.
    bool MoveRestriction = false;
    engine::Event<WaterMelonController*> MelonTriggered;
    // Called at a drag, before the trampoline moves.
    std::function<void()> OnDraggedAction;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTriggerEnter(engine::GameObject* other);

    engine::Ref<library::ColliderTrigger2D> colliderTrigger2D;
};

}  // namespace game
