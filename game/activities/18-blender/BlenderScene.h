#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 18: fruits tapped out of a strip fly into a blender as half fruits and tint its
// juice; each counts one, and at the win the blender runs and a glass slides in.
void BuildBlenderScene(engine::Scene& scene);

}  // namespace game
