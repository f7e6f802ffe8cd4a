/*
 * Gives an activity number a scene that wins by itself: one star on the common background, which
 * completes the count without any touch. OnStartGame starts a routine that waits half a second and
 * then calls Complete once for each step of the target.
 */
#include "game/activity/PlaceholderActivity.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/activity/CounterController.h"
#include "game/application/SceneKit.h"

namespace game {

void PlaceholderActivity::OnStartGame() {
    StartRoutine(CountToTarget(CounterController::GetCountToWin()));
}

engine::Routine PlaceholderActivity::CountToTarget(int target) {
    co_await engine::Seconds(0.5);
    // All completions come in one go: a target of 3 gives three calls, and 0 gives none.
    for (int i = 0; i < target; ++i) Complete();
}

void PlaceholderActivity::BuildScene(int number) {
    ActivityScene scene = ActivitySceneKit::Begin(number, "Graphics/Common/loading_background");
    engine::GameObject* star =
        SceneKit::CreateImage("Star", scene.content,
                              {.picture = "Graphics/Common/star", .size = {360, 360}})
            ->GetGameObject();
    auto* activity = star->AddComponent<PlaceholderActivity>();
    activity->interactablesObjects.emplace_back(star);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
