#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/widgets/ProgressItemBase.h"

namespace framework {

// A star of a progress bar: Foreground shows it lit, Background unlit (the goal, the last
// star, has a sprite of its own). Lighting it with a flourish plays the animator's
// "ZoomInOutAnimation" state and the object's audio source.
class ProgressStar : public ProgressItemBase {
public:
    static constexpr const char* ZoomState = "ZoomInOutAnimation";

    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Image> Foreground;
    std::shared_ptr<engine::Sprite> UnmarkedStarSprite;
    std::shared_ptr<engine::Sprite> LastUnmarkedStarSprite;

    void SetFill() override;
    void AnimateFill() override;
    // The start star is never unlit.
    void SetEmpty() override;
    int GetWidth() const override;
    int GetHeight() const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::AudioSource> _appearingSound;
};

}  // namespace framework
