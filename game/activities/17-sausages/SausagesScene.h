#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 17: seventeen sausages on the kitchen table and a hungry cat behind it; each
// sausage dragged to the cat is eaten and counts one.
void BuildSausagesScene(engine::Scene& scene);

}  // namespace game
