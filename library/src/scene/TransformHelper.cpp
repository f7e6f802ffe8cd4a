/*
 * Gives a transform a new parent only when both are non-null, so passing a null parent does not
 * detach it.
 */
#include "library/scene/TransformHelper.h"

namespace library {

void TransformHelper::SetParent(engine::Transform* transform, engine::Transform* parent) {
    if (transform && parent) transform->SetParent(parent, true);
}

void TransformHelper::SetParent(const engine::Component* component, engine::Transform* parent) {
    if (component) SetParent(component->GetTransform(), parent);
}

}  // namespace library
