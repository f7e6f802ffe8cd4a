#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace library {

// Plays a picture-by-picture animation on the Image of its object: each picture stays
// `delayBetweenSprites` seconds of game time (the last one too, before the callback), and the
// last picture stays shown. A run of n pictures takes n × delayBetweenSprites.
class SpriteAnimator : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> animationSprites;  // empty entries go at creation
    float delayBetweenSprites = 0.5f;

    // Starts from the first picture, shown before this returns; `onFinished` (may be empty)
    // replaces the callback of a run in progress, which is never called. Without pictures
    // `onFinished` is called at once, inside this call.
    void PlayAnimation(std::function<void()> onFinished);
    // Ends the run in progress without its callback; the picture shown stays.
    void StopAnimation();

protected:
    void Awake() override;

private:
    engine::Routine Run();

    engine::RoutineHandle play;
    engine::Ref<engine::Image> currentImage;
    std::function<void()> onAnimationFinished;
    // Depth of callbacks made at once from inside PlayAnimation (runs without pictures).
    int immediateCallbacks = 0;
};

}  // namespace library
