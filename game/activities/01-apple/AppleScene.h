#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 1: apples on a tree; each tap makes an apple jump and counts one.
void BuildAppleScene(engine::Scene& scene);

}  // namespace game
