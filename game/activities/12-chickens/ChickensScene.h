#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 12: twelve chickens about the yard, each with its own idle habit, to be dragged into
// the coop.
void BuildChickensScene(engine::Scene& scene);

}  // namespace game
