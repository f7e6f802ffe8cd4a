#pragma once

#include "game/application/GameScenes.h"

namespace game {

// The activities that have their own scene: adding an activity is one line of this table.
ActivityTable GameActivities();

}  // namespace game
