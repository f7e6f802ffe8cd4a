#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 13: chickens on their nests lay eggs one at a time; the basket catches them and the
// caught eggs fill the tray.
void BuildEggsScene(engine::Scene& scene);

}  // namespace game
