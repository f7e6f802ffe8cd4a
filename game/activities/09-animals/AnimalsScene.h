#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 9: nine hungry animals and a strip of nine foods; each animal fed its own food
// chews with its eyes shut and counts one.
void BuildAnimalsScene(engine::Scene& scene);

}  // namespace game
