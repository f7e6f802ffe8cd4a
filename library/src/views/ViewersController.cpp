/*
 * Shows and hides the viewers below this object in answer to Displayer's events. Awake sorts them
 * into two maps, one keyed by the type of target a viewer displays and one by the viewer's own
 * type, and subscribes once both are filled. The handlers then only look up a type and call Show
 * or Hide; an unknown type or an empty target is ignored.
 */
#include "library/views/ViewersController.h"

#include "engine/scene/GameObject.h"
#include "library/views/Displayer.h"

namespace library {

void ViewersController::Awake() {
    targetViewers.clear();
    simlpeViewers.clear();
    for (ITargetViewer* viewer : GetComponentsInChildren<ITargetViewer>()) {
        // The first viewer found for a target type wins. Later ones for the same type are not
        // registered, yet they are still hidden below if they ask for it.
        targetViewers.try_emplace(viewer->TargetType(), viewer);
        if (viewer->HideOnAwake()) viewer->Hide();
    }
    for (IViewer* viewer : GetComponentsInChildren<IViewer>()) {
        // The dereference makes typeid give the runtime class and not IViewer, so each concrete
        // viewer class gets its own key.
        std::type_index type = typeid(*viewer);
        if (!simlpeViewers.count(type) && !targetViewers.count(type)) {
            simlpeViewers.emplace(type, viewer);
        }
        if (viewer->HideOnAwake()) viewer->Hide();
    }
    Displayer& displayer = Displayer::Instance();
    displayer.DisplayTargetViewer.Subscribe(this, &ViewersController::OnDisplayTargetViewer);
    displayer.Hided.Subscribe(this, &ViewersController::OnSomethingNeedToHide);
    displayer.DisplayViewer.Subscribe(this, &ViewersController::OnDisplaySimpleViewer);
    displayer.TargetHided.Subscribe(this, &ViewersController::OnTargetHided);
}

void ViewersController::OnDestroy() {
    // Has to mirror the subscriptions made in Awake, or Displayer would go on calling a destroyed
    // object.
    Displayer& displayer = Displayer::Instance();
    displayer.DisplayTargetViewer.Unsubscribe(this, &ViewersController::OnDisplayTargetViewer);
    displayer.Hided.Unsubscribe(this, &ViewersController::OnSomethingNeedToHide);
    displayer.DisplayViewer.Unsubscribe(this, &ViewersController::OnDisplaySimpleViewer);
    displayer.TargetHided.Unsubscribe(this, &ViewersController::OnTargetHided);
}

void ViewersController::OnDisplayTargetViewer(const ViewTarget& target,
                                              IViewerTarget* viewerTarget) {
    // When a viewerTarget is passed, its own target takes precedence over the plain one.
    ViewTarget shown = viewerTarget ? viewerTarget->Target() : target;
    if (shown.Empty()) return;
    auto it = targetViewers.find(shown.type);
    if (it != targetViewers.end() && it->second) it->second->Show(shown);
}

void ViewersController::OnDisplaySimpleViewer(std::type_index viewerType) {
    auto it = simlpeViewers.find(viewerType);
    if (it != simlpeViewers.end() && it->second) it->second->Show();
}

// The type may be a target type or a viewer class. Target viewers are looked up first, and a match
// there ends the search.
void ViewersController::OnSomethingNeedToHide(std::type_index type) {
    if (auto it = targetViewers.find(type); it != targetViewers.end()) {
        if (it->second) it->second->Hide();
        return;
    }
    if (auto it = simlpeViewers.find(type); it != simlpeViewers.end() && it->second) {
        it->second->Hide();
    }
}

void ViewersController::OnTargetHided(const ViewTarget& target) {
    if (target.Empty()) return;
    auto it = targetViewers.find(target.type);
    if (it != targetViewers.end() && it->second) it->second->Hide();
}

}  // namespace library
