#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/widgets/StripItemBase.h"

namespace engine {
class BoxCollider2D;
}

namespace framework {

// A strip item on the user interface: the pointer's drags and presses on it go to the strip.
class StripItem : public StripItemBase,
                  public engine::IDragHandler,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    engine::Ref<engine::BoxCollider2D> ItemCollider;

    // The collider's width; 0 without one.
    float Width() const override;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    using StripItemBase::OnDrag;
};

}  // namespace framework
