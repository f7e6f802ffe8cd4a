#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 4: a racing car on the track gets four new wheels dragged out of a strip; each
// new wheel counts one, and at the win the car drives off to the left.
void BuildBolidScene(engine::Scene& scene);

}  // namespace game
