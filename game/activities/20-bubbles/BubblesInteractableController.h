#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/activity/InteractableController.h"
#include "library/effects/SoundEffect.h"

namespace game {

class BubbleController;
class MiniGameController;

// Activity 20: bubbles rise a few at a time; a tapped bubble pops and counts, and another
// takes its place, as does one for every bubble that floats away. Only as many bubbles are
// kept as are to be popped.
class BubblesInteractableController : public InteractableController {
public:
    // Bubbles rising at the same time.
    int startBubblesCount = 5;
    engine::Ref<library::SoundEffect> PopAudio;
    // The page, for the run's target number.
    engine::Ref<game::MiniGameController> MiniGameController;

    // Up to `count` bubbles, drawn at random from the pool, start rising.
    void CreateBubbles(int count);
    void OnBubbleClicked(BubbleController* bubble);
    void OnBubbleGone(BubbleController* bubble);
    void PlayPopSound();
    // The bubbles waiting to rise.
    const std::vector<engine::Ref<BubbleController>>& Pool() const { return bubbleControllers; }

protected:
    void OnStartGame() override;
    void OnStopGame() override;

private:
    // Keeps the first `target` interactables; the others are taken out of the scene.
    void RemoveSurplus(int target);
    void Release(BubbleController& bubble);

    std::vector<engine::Ref<BubbleController>> bubbleControllers;
};

}  // namespace game
