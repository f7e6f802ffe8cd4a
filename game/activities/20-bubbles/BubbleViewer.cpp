/*
 * Follows the bubble's Showed event to switch the picture and the marker together, then corrects
 * the marker each frame from the bubble's height. The subscription lasts from Awake to OnDestroy.
 */
#include "BubbleViewer.h"

#include "BubbleController.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void BubbleViewer::Awake() {
    image = GetComponent<engine::Image>();
    bubbleController = GetComponent<BubbleController>();
    OnShowed(false);
    if (bubbleController) bubbleController->Showed.Subscribe(this, &BubbleViewer::OnShowed);
}

void BubbleViewer::OnDestroy() {
    if (bubbleController) bubbleController->Showed.Unsubscribe(this, &BubbleViewer::OnShowed);
}

void BubbleViewer::OnShowed(bool isShowed) {
    shown_ = isShowed;
    if (image) image->SetEnabled(isShowed);
    if (reachableMarker) reachableMarker->SetActive(isShowed);
}

void BubbleViewer::LateUpdate() {
    if (!shown_ || !reachableMarker) return;
    // On a screen 1080 high the marker goes off once the bubble's y reaches 810.
    const float reach = ReachableHeight * static_cast<float>(engine::Screen::Height());
    const bool reachable =
        bubbleController && bubbleController->IsRising() && CachedTransform()->Position().y < reach;
    // Touches the marker only when its state has to change.
    if (reachableMarker->ActiveSelf() != reachable) reachableMarker->SetActive(reachable);
}

}  // namespace game
