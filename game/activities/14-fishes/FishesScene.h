#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 14: a cat in a boat fishes; every fish the child taps is hooked, pulled up and
// dropped into the boat, and counts one.
void BuildFishesScene(engine::Scene& scene);

}  // namespace game
