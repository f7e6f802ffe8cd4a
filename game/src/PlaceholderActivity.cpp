/*
 * Shows one star and plays itself: half a second after the start it completes the whole count
 * without any touch.
 */
#include "game/PlaceholderActivity.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/ActivitySceneKit.h"
#include "game/CounterController.h"
#include "game/SceneKit.h"

namespace game {

void PlaceholderActivity::OnStartGame() { StartRoutine(CountToTarget(CounterController::GetCountToWin())); }

engine::Routine PlaceholderActivity::CountToTarget(int target) {
    co_await engine::Seconds(0.5);
    // The calls follow each other without a wait; a target of 0 makes none.
    for (int i = 0; i < target; ++i) Complete();
}

void PlaceholderActivity::BuildScene(int number) {
    ActivityScene scene = ActivitySceneKit::Begin(number, "Graphics/Common/loading_background");
    engine::GameObject* star =
        SceneKit::CreateImage("Star", scene.content, "Graphics/Common/star", {0.5f, 0.5f}, {0, 0},
                              {360, 360})
            ->GetGameObject();
    auto* activity = star->AddComponent<PlaceholderActivity>();
    activity->interactablesObjects.emplace_back(star);
    // Must come after the activity is added, since Finish searches the scene for controllers to
    // give them a VolumeChanger.
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
