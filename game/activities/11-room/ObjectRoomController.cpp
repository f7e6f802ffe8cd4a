/*
 * Turns the first pointer entry into a find and announces it; the count waits until a listener of
 * ObjectFound calls Complete.
 */
#include "ObjectRoomController.h"

#include "library/effects/SoundEffect.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void ObjectRoomController::OnPointerEnter() {
    if (Found) return;
    Found = true;
    if (itemFound) library::BehaviourExtensions::PlayEffect(this, itemFound.Get());
    ObjectFound.Raise();
}

void ObjectRoomController::OnPointerEnter(engine::PointerEventData&) { OnPointerEnter(); }

void ObjectRoomController::Complete() { completed_.Raise(); }

}  // namespace game
