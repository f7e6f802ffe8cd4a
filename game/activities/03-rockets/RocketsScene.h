#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 3: three rockets built from parts dragged out of a strip; each complete rocket
// counts one, and at the win they take off.
void BuildRocketsScene(engine::Scene& scene);

}  // namespace game
