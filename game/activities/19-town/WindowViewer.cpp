/*
 * Turns a window's Hided event into the change on screen and then into the count, by calling the
 * controller's Complete.
 */
#include "WindowViewer.h"

#include "WindowController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialTarget.h"

namespace game {

void WindowViewer::Awake() {
    image = GetComponent<engine::Image>();
    windowController = GetComponent<WindowController>();
    if (windowController) windowController->Hided.Subscribe(this, &WindowViewer::OnHided);
}

void WindowViewer::OnDestroy() {
    if (windowController) windowController->Hided.Unsubscribe(this, &WindowViewer::OnHided);
}

void WindowViewer::OnHided() {
    if (image) image->SetEnabled(false);
    // The hand points at lit windows only.
    if (auto* target = GetComponent<TutorialTarget>()) target->Completed = true;
    // Comes last, so whoever listens to Completed finds the picture already off and the tutorial
    // target marked. Hided is raised once per window, so each window counts once.
    if (windowController) windowController->Complete();
}

}  // namespace game
