/*
 * Collects the settings controls that still exist, in their stored order, leaving out references
 * whose object is gone.
 */
#include "framework/widgets/SettingsHelperBase.h"

namespace framework {

std::vector<engine::GameObject*> SettingsHelperBase::Controls() const {
    std::vector<engine::GameObject*> live;
    for (const auto& ref : _setttingsControls) {
        if (engine::GameObject* control = ref.Get()) live.push_back(control);
    }
    return live;
}

}  // namespace framework
