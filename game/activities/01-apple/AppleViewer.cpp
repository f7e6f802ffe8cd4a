/*
 * Links an apple's controller to its sprite animator: the controller's event starts the frames,
 * and their end calls Complete, which reports the apple and opens it to taps again.
 */
#include "AppleViewer.h"

#include "AppleController.h"
#include "library/effects/SpriteAnimator.h"

namespace game {

void AppleViewer::Awake() {
    spriteAnimator = GetComponent<library::SpriteAnimator>();
    appleController = GetComponent<AppleController>();
    if (appleController) {
        appleController->NeedPlayAnimation.Subscribe(this, &AppleViewer::OnNeedToPlayAnimation);
    }
}

void AppleViewer::OnDestroy() {
    if (appleController) {
        appleController->NeedPlayAnimation.Unsubscribe(this, &AppleViewer::OnNeedToPlayAnimation);
    }
}

void AppleViewer::OnNeedToPlayAnimation() {
    if (!spriteAnimator || !appleController) return;
    // The callback captures this reference and not the viewer, so it does not depend on the viewer
    // still being there.
    engine::Ref<AppleController> apple = appleController;
    spriteAnimator->PlayAnimation([apple] {
        if (apple) apple->Complete();
    });
}

}  // namespace game
