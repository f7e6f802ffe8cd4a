#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 16: watermelons fly in from the left; each one bounced off the trampoline counts one.
void BuildTrampolineScene(engine::Scene& scene);

}  // namespace game
