/*
 * Raises the drag and press events with the item itself as sender, which is how StripManager
 * follows its items; a flat drag gets a z of 0.
 */
#include "framework/widgets/StripItemBase.h"

namespace framework {

void StripItemBase::OnDragEvent(const glm::vec3& deltaPosition) {
    DragEvent.Raise(this, DragEventArgs{deltaPosition});
}

void StripItemBase::OnPressEvent(bool isDown) { PressEvent.Raise(this, PressEventArgs{isDown}); }

void StripItemBase::OnDrag(const glm::vec2& delta) { OnDragEvent({delta.x, delta.y, 0.0f}); }

void StripItemBase::OnPress(bool isDown) { OnPressEvent(isDown); }

}  // namespace framework
