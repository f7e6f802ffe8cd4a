#pragma once

namespace engine {
class Scene;
}

namespace game {

// Activity 7: a rainbow of seven blank bands, each with its number, and seven paint pots in a
// strip; a pot let go paints the band of its colour, which fills in and counts one.
void BuildRainbowScene(engine::Scene& scene);

}  // namespace game
