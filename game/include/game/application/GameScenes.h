#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "framework/navigation/PageBaseLink.h"

namespace game {

// The scene the game starts with; it stays loaded for the whole run.
inline constexpr const char* kApplicationSceneName = "Application";

// The link of a page by its scene name, as the application lists it.
framework::PageBaseLink PageLinkOf(const std::string& sceneName);

// An activity that has a scene of its own: its number and the builder of its scene.
struct ActivityEntry {
    int number = 0;
    engine::SceneBuilder build;
};
using ActivityTable = std::vector<ActivityEntry>;

// Every scene of the game, by name: the application scene, "MainMenu", "1" … "20". The
// activities come from the table; a number the table lacks gets a placeholder that wins by
// itself. A number listed twice keeps its first builder (the registry logs the error).
engine::SceneRegistry CreateSceneRegistry(const ActivityTable& activities);

}  // namespace game
