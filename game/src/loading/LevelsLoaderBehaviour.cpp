/*
 * Loads a level's scene beside the ones already open, in a coroutine that Load starts once it has
 * accepted the request. Load and LoadingRoutine share onComplete, which holds the caller's
 * callback until the scene is in place, and loadingProcess, which holds the running routine.
 * Listeners follow the same load through the progress and completion events.
 */
#include "game/loading/LevelsLoaderBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/loading/LevelsLoader.h"

namespace game {
namespace {
// Without a current entry point there is no flag to set, and the call does nothing.
void SetBackNavigation(bool enabled) {
    if (auto* application = framework::EntryPointBase::Current()) {
        application->BackNavigationByEscape = enabled;
    }
}
}  // namespace

std::string LevelsLoaderBehaviour::SceneNameOf(int index) {
    // The main menu's scene has a name of its own; another index becomes its digits, so level 12
    // is looked up as "12".
    return index == ApplicationRoot::MAIN_MENU_SCENE_INDEX ? ApplicationRoot::MAIN_MENU_SCENE_NAME
                                                           : std::to_string(index);
}

bool LevelsLoaderBehaviour::CanLoad(int index) const {
    engine::Engine* engine = engine::Engine::Current();
    return !IsBusy() && engine && engine->Scenes().Registry().Contains(SceneNameOf(index));
}

bool LevelsLoaderBehaviour::Load(int index, std::function<void()> onLoaded,
                                 std::function<void()> onError) {
    engine::Log::Info("MonoLevelsLoader: try load level '{0}'.", index);
    // Tested ahead of CanLoad, which also refuses while busy, so that this case gets its own
    // message.
    if (IsBusy()) {
        engine::Log::Error(
            "MonoLevelsLoader: failed load level '{0}' due to another level is loading now.",
            index);
        if (onError) onError();
        return false;
    }
    if (!CanLoad(index)) {
        engine::Log::Error("MonoLevelsLoader: failed load level {0}.", index);
        if (onError) onError();
        return false;
    }
    // Stored before the routine starts, because the routine takes the callback from this member.
    onComplete = onLoaded ? std::move(onLoaded) : [] {};
    loadingProcess = StartRoutine(LoadingRoutine(index));
    return static_cast<bool>(loadingProcess);
}

engine::Routine LevelsLoaderBehaviour::LoadingRoutine(int index) {
    SetBackNavigation(false);
    // The page left is gone once this frame has ended: its pictures go before the next page's
    // are made, so that the two are never held at once.
    co_await engine::NextFrame();
    framework::ResourcesLoaderBase::ReleaseUnusedAssets();
    engine::SceneManager& scenes = engine::Engine::Current()->Scenes();
    // The scene is built behind the loading view during the pause, its pictures made meanwhile,
    // and switched on when the pause is over.
    auto operation = scenes.LoadSceneAsync(SceneNameOf(index), engine::LoadSceneMode::Additive);
    operation->allowSceneActivation = false;
    co_await engine::Seconds(2.0);
    operation->allowSceneActivation = true;
    // Progress is raised once a frame from here on, so listeners hear none during the pause.
    while (!operation->IsDone()) {
        ProgressChanged.Raise(operation->Progress());
        co_await engine::EndOfFrame();
    }
    if (operation->Failed()) {
        engine::Log::Error("MonoLevelsLoader: failed load level {0}.", index);
    } else {
        engine::Log::Info("MonoLevelsLoader: level loaded.");
    }
    // Raised for a failed load too; the caller's callback below runs only on success.
    onLoadComplete.Raise();
    LevelsLoader::Instance().IsLoading = false;
    if (engine::Scene* scene = operation->GetScene()) scenes.SetActiveScene(scene);
    loadingProcess = {};
    // Moved out and the member reset before the call, so a callback that sets onComplete anew does
    // not replace the function being run.
    auto finished = std::move(onComplete);
    onComplete = [] {};
    if (!operation->Failed() && finished) finished();
    SetBackNavigation(true);
}

}  // namespace game
