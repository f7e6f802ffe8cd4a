#pragma once

#include <functional>

namespace game {

// Loads an activity's scene by number (0 is the main menu).
class GameController {
public:
    // False when the load was refused (a number above the last activity, no
    // application, or another load running); the refusal is logged.
    static bool LoadActivity(int activityNumber, std::function<void()> preLoadAction,
                             std::function<void()> finishAction);
};

}  // namespace game
