#pragma once

#include "engine/SceneManager.h"

namespace game {

// The scene the game starts with; it stays loaded for the whole run.
inline constexpr const char* kApplicationSceneName = "Application";

// Every scene of the game, by name: the application scene, "MainMenu", "1" … "20".
engine::SceneRegistry CreateSceneRegistry();

}  // namespace game
