#pragma once

#include "game/activity/DropTarget.h"

namespace game {

// The raw pizza itself: a topping let go over it finds it. It never completes anything.
class PizzaController : public DropTarget {};

}  // namespace game
