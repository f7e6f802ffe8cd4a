#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 11: a dark room and a spot of light under the child's finger; eleven things
// hidden in the room are found by sliding the light over them.
void BuildRoomScene(engine::Scene& scene);

}  // namespace game
