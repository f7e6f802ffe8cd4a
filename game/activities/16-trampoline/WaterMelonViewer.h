#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class WaterMelonController;

// Shows a melon whole, or broken in one of two ways while the broken picture fades out.
class WaterMelonViewer : public library::OptimizedBehaviour {
public:
    // Opacity taken off the broken picture each second: a hundredth a frame at the game's 60
    // frames a second, the same fade at any frame rate.
    static constexpr float FadePerSecond = 0.6f;

    std::shared_ptr<engine::Sprite> normalSprite;
    std::shared_ptr<engine::Sprite> BrokenMelon1;
    std::shared_ptr<engine::Sprite> BrokenMelon2;
    // The picture of the broken melon, a child of the melon.
    engine::Ref<engine::Image> BrokenImage;

    void OnBroken();
    void OnPrepared(WaterMelonController* melon);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Disappearing();

    engine::Ref<WaterMelonController> waterMelonController;
    engine::Ref<engine::Image> image;
};

}  // namespace game
