#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 15: fifteen heaps of hay in a field beside a truck; each tapped heap becomes a
// stack, each stack dragged onto the truck's load counts one, and the loaded truck drives off.
void BuildHaysScene(engine::Scene& scene);

}  // namespace game
