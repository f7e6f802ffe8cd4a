#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/InteractableController.h"

namespace engine {
class BoxCollider2D;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
namespace library {
class SoundEffect;
}

namespace game {

class AnimationPlayer;
class LowerPanelChecker;
class RightPanelChecker;
class TramplineController;
class WaterMelonController;

// Activity 16: watermelons fly in one at a time from the left towards the ground; the child
// drags the trampoline under them, and every melon that bounces off it and out on the right
// counts one. A melon that reaches the ground breaks and is back in play after a while, so a
// few melons serve the whole run.
class TramplineInteractableController : public InteractableController {
public:
    // Seconds before the first launch: a first play leaves time for the tutorial hand.
    static constexpr int StartDelayFirstPlay = 4;
    static constexpr int StartDelayPlayedBefore = 2;
    // How long the trampoline shows its pressed look at a bounce.
    static constexpr double PressedSeconds = 0.1;

    engine::Ref<game::RightPanelChecker> rightPanelChecker;
    engine::Ref<engine::BoxCollider2D> rightPanelCollider;
    engine::Ref<game::LowerPanelChecker> lowerPanelChecker;
    engine::Ref<game::TramplineController> tramplineController;
    // Launch points: their heights bound the launch height.
    engine::Ref<engine::Transform> firstSpawnPoint;
    engine::Ref<engine::Transform> lastSpawnPoint;
    // Landing points: their horizontal positions bound the landing point.
    engine::Ref<engine::Transform> firstLowerPoint;
    engine::Ref<engine::Transform> lastLowerPoint;
    engine::Ref<engine::Image> trampolineDown;
    engine::Ref<library::SoundEffect> watermelonCrack;
    engine::Ref<library::SoundEffect> watermelonJump;
    // One melon picture: its width places the launch points and sensors past the edges.
    engine::Ref<engine::Image> firstWatermelon;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::RectTransform> watermelonContainer;
    engine::Ref<game::AnimationPlayer> AnimationPlayer;

    void OnDraggedAction();
    void OnMelonInteractWithTrapmline(WaterMelonController* melon);
    void OnMelonFall(WaterMelonController* melon);
    void OnMelonAway(WaterMelonController* melon);
    void OnWaterMelonReadyToUse(WaterMelonController* melon);
    // Launches a ready melon; when none is ready, the next one that gets ready is launched.
    void MoveMelon();

    int StartDelay() const { return _startDelay; }
    const std::vector<engine::Ref<WaterMelonController>>& Melons() const {
        return waterMelonControllers;
    }
    // A launch waits for a broken melon to be back.
    bool WaitingForAMelon() const { return launchWhenReady; }

protected:
    void Awake() override;
    void OnStartGame() override;
    void OnStopGame() override;

private:
    void SetSpawnPositions();
    void Subscribe();
    void Unsubscribe();
    float MelonWidth() const;
    engine::Routine DelayedStart(int delay);
    engine::Routine Trampolining();

    engine::RoutineHandle DelayedStartRoutine;
    int _startDelay = 3;
    // The broken look given to the next launched melon; flips at every launch.
    bool BrokenType = false;
    std::vector<engine::Ref<WaterMelonController>> waterMelonControllers;
    bool gameFinished = false;
    bool launchWhenReady = false;
    // Whether the tutorial had been shown before this run.
    bool tutorialShownBefore = false;
};

}  // namespace game
