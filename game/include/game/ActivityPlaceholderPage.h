#pragma once

#include "framework/PageBase.h"

namespace game {

// The page of an activity whose scene is not built yet: it is entered and left
// like any activity page, so navigation to it can be exercised.
class ActivityPlaceholderPage : public framework::PageBase {};

}  // namespace game
