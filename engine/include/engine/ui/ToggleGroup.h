#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Toggle;

// Radio buttons: of the toggles that joined it (Toggle::SetGroup), at most one is on.
class ToggleGroup : public Behaviour {
public:
    // Whether a tap may switch off the toggle that is on, leaving none on.
    bool allowSwitchOff = false;

    // The live members, in the order they joined.
    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // `toggle` went on: every other member goes off, each raising its change.
    void TurnOthersOff(Toggle* toggle);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
