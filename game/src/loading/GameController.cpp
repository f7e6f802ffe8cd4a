/*
 * Checks an activity number and passes the load to LevelsLoader, returning false when it is
 * refused.
 */
#include "game/loading/GameController.h"

#include "engine/core/Log.h"
#include "game/application/ApplicationRoot.h"
#include "game/loading/LevelsLoader.h"

namespace game {

bool GameController::LoadActivity(int activityNumber, std::function<void()> preLoadAction,
                                  std::function<void()> finishAction) {
    // Both ends are allowed: 0 and MAX_ACTIVITIES_COUNT pass, -1 does not.
    if (activityNumber > ApplicationRoot::MAX_ACTIVITIES_COUNT || activityNumber < 0) {
        engine::Log::Error("GameController: failed load activity {0}!", activityNumber);
        return false;
    }
    if (!framework::EntryPointBase::Current()) {
        engine::Log::Error(
            "GameController: failed load activity {0} due to invalid GameSettingsTable!",
            activityNumber);
        return false;
    }
    // With nullptr for the error callback, the caller learns of a refusal only from the returned
    // false.
    return LevelsLoader::Instance().Load(activityNumber, std::move(preLoadAction),
                                         std::move(finishAction), nullptr);
}

}  // namespace game
