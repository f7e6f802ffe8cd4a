/*
 * Compares the screen's width-to-height ratio with DefaultScreenRatio and raises one of two
 * events, first on Awake.
 */
#include "framework/layout/ScreenRatioEvent.h"

#include "framework/layout/Stretch.h"

namespace framework {

void ScreenRatioEvent::Awake() { UpdatePositions(); }

void ScreenRatioEvent::UpdatePositions() {
    glm::vec2 screen = Stretch::ScreenSize();
    // Avoids dividing by a zero height; neither event is raised then.
    if (screen.y <= 0.0f) return;
    if (screen.x / screen.y > DefaultScreenRatio) {
        OnGreaterOrEqual.Raise();
    } else {
        OnLess.Raise();
    }
}

}  // namespace framework
