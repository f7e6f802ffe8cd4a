/*
 * Turns pointer events on a strip item into the drag and press calls of its base, and takes the
 * item's width from its 2D collider, or 0 without one.
 */
#include "framework/widgets/StripItem.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/PointerEventData.h"

namespace framework {

float StripItem::Width() const {
    const engine::BoxCollider2D* collider = ItemCollider.Get();
    return collider ? collider->size.x : 0.0f;
}

void StripItem::OnDrag(engine::PointerEventData& eventData) {
    // Calls the overload that takes a vector, which raises DragEvent.
    OnDrag(eventData.delta);
    engine::Log::Info("OnDrag");
}

void StripItem::OnPointerDown(engine::PointerEventData&) { OnPress(true); }

void StripItem::OnPointerUp(engine::PointerEventData&) { OnPress(false); }

}  // namespace framework
