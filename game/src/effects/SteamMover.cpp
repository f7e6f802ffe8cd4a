/*
 * Drifts, grows and fades one steam puff, with values picked by the name of the active scene.
 * Start launches two routines side by side: Movement works in fixed steps per frame for a set
 * number of frames, while Fading works in elapsed time. Either can end both through
 * StopAllRoutines, when the puff has become transparent or the scene has no values.
 */
#include "game/effects/SteamMover.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace game {

std::optional<SteamMover::Motion> SteamMover::MotionFor(const std::string& sceneName) {
    if (sceneName == "5") return Motion{{2.0f, 1.0f}, 0.01f, 0.5f};
    if (sceneName == "6") return Motion{{1.0f, 0.5f}, 0.02f, 1.0f};
    if (sceneName == "15") return Motion{{0.0f, -1.0f}, 0.1f, 1.0f};
    return std::nullopt;
}

void SteamMover::Start() {
    _cashedImage = GetComponent<engine::Image>();
    if (!_cashedImage) {
        engine::Log::Warning("SteamMover: puff '{0}' has no image to fade",
                             GetGameObject()->Name());
    }
    // Movement does not need the image, so a puff without one still drifts; Fading then quits by
    // itself.
    StartRoutine(Movement());
    StartRoutine(Fading());
}

std::string SteamMover::ActiveSceneName() {
    engine::Scene* scene = engine::Engine::Current()->Scenes().ActiveScene();
    return scene ? scene->Name() : std::string();
}

void SteamMover::StopForUnknownLevel() {
    engine::Log::Error("SteamMover: Unknown level!");
    StopAllRoutines();
}

engine::Routine SteamMover::Movement() {
    const std::optional<Motion> motion = MotionFor(ActiveSceneName());
    for (int framesLeft = kMovementFrames; framesLeft > 0; --framesLeft) {
        if (!motion) {
            StopForUnknownLevel();
            co_return;
        }
        engine::Transform* transform = CachedTransform();
        // Steps are per frame, not per second: in scene "6", ten frames shift the puff by (10, 5)
        // and add 0.2 to its scale.
        transform->SetPosition(transform->Position() + glm::vec3(motion->movePerFrame, 0.0f));
        transform->SetLocalScale(transform->LocalScale() + glm::vec3(motion->growthPerFrame));
        co_await engine::EndOfFrame();
    }
}

engine::Routine SteamMover::Fading() {
    const std::optional<Motion> motion = MotionFor(ActiveSceneName());
    while (true) {
        if (!_cashedImage) co_return;
        // A fully transparent puff has nothing left to show, so the drift is stopped as well.
        if (_cashedImage->color.a <= 0.0f) {
            StopAllRoutines();
            co_return;
        }
        if (!motion) {
            StopForUnknownLevel();
            co_return;
        }
        // At 0.5 per second an alpha of 1 is used up in about two seconds, whatever the frame
        // rate.
        _cashedImage->color.a -= engine::Time::DeltaTime() * motion->fadePerSecond;
        co_await engine::NextFrame();
    }
}

}  // namespace game
