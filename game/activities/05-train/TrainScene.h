#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 5: wagons dragged out of a strip fill the train's empty places one after
// another; each counts one, and at the win the locomotive puffs steam and the train leaves.
void BuildTrainScene(engine::Scene& scene);

}  // namespace game
