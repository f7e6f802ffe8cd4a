#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 8: a crown with eight sockets, each for one kind of gem; the child drags the eight
// gems out of a strip into their sockets, and each gem set counts one.
void BuildCrownScene(engine::Scene& scene);

}  // namespace game
