/*
 * Forwards each Click as DelayedClick, subscribing after the base class's Awake.
 */
#include "game/popups/ChildLockButtonViewer.h"

namespace game {

void ChildLockButtonViewer::Awake() {
    framework::UIButtonLockable::Awake();
    Click.Subscribe([this](framework::UIButtonSimpleBase*) { DelayedClick.Raise(); });
}

}  // namespace game
