#pragma once

#include <string>

#include "engine/scene/SceneManager.h"
#include "framework/navigation/PageBaseLink.h"

namespace game {

// The scene the game starts with; it stays loaded for the whole run.
inline constexpr const char* kApplicationSceneName = "Application";

// The link of a page by its scene name, as the application lists it.
framework::PageBaseLink PageLinkOf(const std::string& sceneName);

// Every scene of the game, by name: the application scene, "MainMenu", "1" … "20".
engine::SceneRegistry CreateSceneRegistry();

}  // namespace game
