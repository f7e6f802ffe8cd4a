/*
 * Turns the wheel's two events into a visible tyre and a count. Awake finds the WheelController on
 * the same object and subscribes; OnDestroy undoes both subscriptions.
 */
#include "WheelViewer.h"

#include "WheelController.h"
#include "engine/ui/Image.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void WheelViewer::Awake() {
    wheelController = GetComponent<WheelController>();
    library::BehaviourExtensions::Check(this, "wheelController", static_cast<bool>(wheelController),
                                        engine::LogLevel::Error);
    if (!wheelController) return;
    wheelController->OldWheelRemoved.Subscribe(this, &WheelViewer::OnOldWheelRemoved);
    wheelController->NewWheelSetted.Subscribe(this, &WheelViewer::OnNewWheelSetted);
}

void WheelViewer::OnDestroy() {
    if (!wheelController) return;
    wheelController->OldWheelRemoved.Unsubscribe(this, &WheelViewer::OnOldWheelRemoved);
    wheelController->NewWheelSetted.Unsubscribe(this, &WheelViewer::OnNewWheelSetted);
}

void WheelViewer::OnOldWheelRemoved() {
    // All four channels at 1 give opaque white, so the see-through picture appears in its own
    // colours.
    if (image) image->color = glm::vec4(1.0f);
}

void WheelViewer::OnNewWheelSetted(int) {
    // The controller does not raise its completion by itself in OnClicked; the wheel counts
    // through this call.
    if (wheelController) wheelController->Complete();
}

}  // namespace game
