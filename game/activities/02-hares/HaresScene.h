#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 2: hares hide behind the bushes and peek out now and then; each one found counts
// and hops onto the log.
void BuildHaresScene(engine::Scene& scene);

}  // namespace game
