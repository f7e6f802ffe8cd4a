/*
 * Shows a wagon on its place and lets the place count. The controller reference is set from
 * outside before Awake, which subscribes to it; OnDestroy unsubscribes.
 */
#include "VagonViewer.h"

#include "VagonController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void VagonViewer::Awake() {
    if (!vagonController) {
        engine::Log::Warning("VagonViewer: place '{0}' has no wagon controller",
                             GetGameObject()->Name());
        return;
    }
    vagonController->VagonSetted.Subscribe(this, &VagonViewer::OnVagonSetted);
}

void VagonViewer::Start() {
    if (!vagonImage) return;
    vagonImage->sprite = nullptr;
    // Zero alpha hides the empty picture. This runs in Start, so a wagon set earlier would be
    // wiped.
    vagonImage->color = glm::vec4(0.0f);
}

void VagonViewer::OnDestroy() {
    if (vagonController)
        vagonController->VagonSetted.Unsubscribe(this, &VagonViewer::OnVagonSetted);
}

void VagonViewer::OnVagonSetted(int, std::shared_ptr<engine::Sprite> newSprite) {
    if (vagonImage) {
        vagonImage->sprite = std::move(newSprite);
        vagonImage->color = glm::vec4(1.0f);
    }
    // Completion does not depend on the picture: a place without an image still counts its wagon.
    if (vagonController) vagonController->Complete();
}

}  // namespace game
