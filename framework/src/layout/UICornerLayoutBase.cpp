/*
 * Calls Redraw on Start, then on each Update unless RunOnlyOnce is set.
 */
#include "framework/layout/UICornerLayoutBase.h"

namespace framework {

void UICornerLayoutBase::Start() { Redraw(); }

void UICornerLayoutBase::Update() {
    if (!RunOnlyOnce) Redraw();
}

}  // namespace framework
