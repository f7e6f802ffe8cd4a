/*
 * Makes the object's 2D collider a trigger on waking and passes its enter and exit contacts on as
 * events that carry the other object. Without a collider it only logs a warning.
 */
#include "library/scene/ColliderTrigger2D.h"

#include "library/scene/BehaviourExtensions.h"

namespace library {

void ColliderTrigger2D::Awake() {
    auto* collider = GetComponent<engine::Collider2D>();
    if (BehaviourExtensions::Check(this, "collider2D", collider != nullptr,
                                   engine::LogLevel::Warning)) {
        collider->isTrigger = true;
    }
}

void ColliderTrigger2D::OnTriggerEnter2D(engine::Collider2D* other) {
    // A null collider raises no event, as there is no object to report.
    if (other) TriggerEnter.Raise(other->GetGameObject());
}

void ColliderTrigger2D::OnTriggerExit2D(engine::Collider2D* other) {
    if (other) TriggerExit.Raise(other->GetGameObject());
}

}  // namespace library
