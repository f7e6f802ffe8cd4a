#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// A vehicle's puffs of steam or exhaust: shows them one after another with short random
// pauses, then calls back.
class SteamController : public engine::MonoBehaviour {
public:
    // The puff objects, in the order they are shown; inactive until then.
    std::vector<engine::Ref<engine::GameObject>> steamGOs;
    // Raised once the last puff's pause is over.
    engine::Event<> callback;

    // Shows the puffs; `onShown` (may be empty) replaces whatever `callback` held.
    void Activate(std::function<void()> onShown);

    // The shortest and longest pause after each puff, in seconds; both can be drawn.
    static constexpr double kShortestPause = 0.1;
    static constexpr double kLongestPause = 0.3;

private:
    engine::Routine Activation();
};

}  // namespace game
