#pragma once

#include "game/activity/DropTarget.h"

namespace game {

// The chickens' cage: it only marks where a dropped chicken is taken in, and never counts
// by itself.
class CageController : public DropTarget {};

}  // namespace game
