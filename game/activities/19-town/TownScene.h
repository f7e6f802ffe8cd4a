#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 19: a town at night; each tap on a lit window puts its light out and counts one.
void BuildTownScene(engine::Scene& scene);

}  // namespace game
