#pragma once

#include "MelonSensor.h"

namespace game {

// The ground under the trampoline: a melon that reaches it breaks.
class LowerPanelChecker : public MelonSensor {};

}  // namespace game
