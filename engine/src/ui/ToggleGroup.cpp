/*
 * Tracks toggles by Ref, so destroyed ones are skipped, and turns the rest off when one goes on.
 * Toggle registers itself through SetGroup.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const auto& ref : toggles_) {
        if (Toggle* toggle = ref.Get()) live.push_back(toggle);
    }
    return live;
}

bool ToggleGroup::AnyTogglesOn() const {
    auto live = Toggles();
    return std::any_of(live.begin(), live.end(), [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::Register(Toggle* toggle) {
    // Removing it first keeps a toggle from being listed twice.
    Unregister(toggle);
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& ref) { return !ref || ref.Get() == toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle* toggle) {
    // Toggles() returns a separate list, so listeners that register or unregister toggles do not
    // disturb this loop.
    for (Toggle* other : Toggles()) {
        if (other != toggle) other->SetIsOn(false);
    }
}

}  // namespace engine
