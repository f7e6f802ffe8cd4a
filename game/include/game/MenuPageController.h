#pragma once

#include "framework/PageBase.h"

namespace game {

// The main menu page, the first page of the game.
class MenuPageController : public framework::PageBase {};

}  // namespace game
