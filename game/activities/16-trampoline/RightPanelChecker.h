#pragma once

#include "MelonSensor.h"

namespace game {

// Beyond the right edge of the screen: a melon that reaches it was caught and bounced away.
class RightPanelChecker : public MelonSensor {};

}  // namespace game
