/*
 * Records the level number in GameFlow on waking; a counter of zero or less is replaced by the
 * last loaded scene's build index, or by 0 without one.
 */
#include "game/loading/LevelInitializer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/application/GameFlow.h"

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
