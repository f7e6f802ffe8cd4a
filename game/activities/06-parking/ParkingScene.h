#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 6: six cars dragged out of a strip onto the free bays of a car park; each parked car
// puffs its exhaust and counts one.
void BuildParkingScene(engine::Scene& scene);

}  // namespace game
