#pragma once

namespace engine {
class Scene;
}

namespace game {

// The main menu: title, play button, language and music buttons, the row of
// grown-up buttons, the level selection and the language menu.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace game
