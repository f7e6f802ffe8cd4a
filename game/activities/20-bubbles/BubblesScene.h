#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 20: bubbles rise out of a soap tub; each popped bubble counts one.
void BuildBubblesScene(engine::Scene& scene);

}  // namespace game
