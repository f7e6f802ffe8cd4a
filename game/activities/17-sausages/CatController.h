#pragma once

#include "game/activity/DropTarget.h"

namespace game {

// Marks the cat as the place a sausage is fed to. The cat itself completes nothing: each
// eaten sausage counts.
class CatController : public DropTarget {};

}  // namespace game
