#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 10: twelve toppings dragged out of a strip onto a raw pizza; each one put on a free
// spot counts, and at ten the baked pizza fades in.
void BuildPizzaScene(engine::Scene& scene);

}  // namespace game
