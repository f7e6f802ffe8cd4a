/*
 * Makes the pop-up's own transform the object that flies, and stops touches by switching off its
 * buttons' box colliders.
 */
#include "framework/popups/ImagePopUpBase.h"

#include "engine/physics/BoxCollider.h"

namespace framework {

engine::Transform* ImagePopUpBase::ObjectForOpenCloseAnimation() const { return GetTransform(); }

void ImagePopUpBase::DisableTouches() {
    for (const auto* button : {&YesButton, &LaterButton, &CancelButton}) {
        // A button that is unset or has no collider is skipped.
        engine::GameObject* object = button->Get();
        if (!object) continue;
        if (auto* collider = object->GetComponent<engine::BoxCollider>())
            collider->SetEnabled(false);
    }
}

void ImagePopUpBase::Init(const std::shared_ptr<engine::Texture>& texture) { Init(texture, 3); }

}  // namespace framework
