/*
 * Publishes the scene's counter as GameFlow's current level; a counter of zero or less is first
 * replaced by the last loaded scene's build index.
 */
#include "game/LevelInitializer.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/GameFlow.h"

namespace game {

void LevelInitializer::Awake() {
    if (counter <= 0) {
        engine::Log::Warning("'{0}' has invalid '{1}' value", GetGameObject()->Name(), "counter");
        engine::Scene* last = engine::Engine::Current()->Scenes().LastLoadedScene();
        counter = last ? last->BuildIndex() : 0;
    }
    GameFlow::Instance().CurrentLevel = counter;
}

}  // namespace game
