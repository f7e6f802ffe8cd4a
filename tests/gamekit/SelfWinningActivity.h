#pragma once

#include "engine/scene/SceneManager.h"

namespace testkit {

// A test-only scene for activity `number`: half a second after it starts it completes its
// number of actions by itself and wins, so a test can walk the counter, the win window and
// the navigation around an activity without playing it.
engine::SceneBuilder SelfWinningActivity(int number);

}  // namespace testkit
