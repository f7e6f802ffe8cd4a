#include "library/effects/SpriteAnimator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "library/scene/BehaviourExtensions.h"

namespace library {

void SpriteAnimator::Awake() {
    std::erase(animationSprites, nullptr);
    currentImage = GetComponent<engine::Image>();
    // Without an image the run keeps its timing and its callback; nothing is shown.
    BehaviourExtensions::Check(this, "currentImage", static_cast<bool>(currentImage),
                               engine::LogLevel::Warning);
}

void SpriteAnimator::PlayAnimation(std::function<void()> onFinished) {
    if (animationSprites.empty() && immediateCallbacks > 0) {
        // A callback that starts the animation again would recurse without end.
        engine::Log::Error(
            "SpriteAnimator on '{0}' has no pictures and its callback plays it "
            "again; the loop is cut",
            GetGameObject()->Name());
        return;
    }
    onAnimationFinished = std::move(onFinished);
    StopAnimation();
    play = StartRoutine(Run());
}

void SpriteAnimator::StopAnimation() {
    if (!play) return;
    StopRoutine(play);
    play = {};
}

engine::Routine SpriteAnimator::Run() {
    bool immediate = true;  // still inside PlayAnimation
    for (const auto& sprite : animationSprites) {
        if (engine::Image* image = currentImage.Get()) image->sprite = sprite;
        immediate = false;
        co_await engine::Seconds(delayBetweenSprites);
    }
    // Forgotten first: the callback may well start the next run.
    play = {};
    // A copy, because a new PlayAnimation from inside the callback replaces the stored one.
    std::function<void()> finished = onAnimationFinished;
    if (!finished) co_return;
    if (immediate) ++immediateCallbacks;
    finished();
    if (immediate) --immediateCallbacks;
}

}  // namespace library
