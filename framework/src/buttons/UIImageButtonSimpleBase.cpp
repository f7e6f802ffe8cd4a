/*
 * Returns the button to its released look when it is disabled or the application resumes.
 */
#include "framework/buttons/UIImageButtonSimpleBase.h"

namespace framework {

void UIImageButtonSimpleBase::OnDisable() { OnPress(false); }

void UIImageButtonSimpleBase::OnApplicationPause(bool paused) {
    if (!paused) OnPress(false);
}

}  // namespace framework
