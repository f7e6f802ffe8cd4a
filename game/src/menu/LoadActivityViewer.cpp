/*
 * Puts the open pictures on a level button; SetView(false) changes nothing, and unset images are
 * skipped. LoadLevelViewer's Show also steps navigation back by one.
 */
#include "game/menu/LoadActivityViewer.h"

#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"

namespace game {

void LoadActivityViewer::SetView(bool enable) {
    if (!enable) return;
    if (Background) Background->sprite = BackgroundOpen;
    if (Number) Number->sprite = NumberOpen;
    if (SecondNumber) SecondNumber->sprite = SecondNumberOpen;
}

void LoadLevelViewer::Show() {
    library::BaseViewer::Show();
    if (auto* navigation = framework::EntryPointBase::NavigationController()) navigation->GoBack();
}

}  // namespace game
