#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/InteractableController.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace framework {
class Storyboard;
}

namespace library {
class SoundEffect;
}

namespace game {

class WindowController;

// Activity 19: a town at night. Each tap on a lit window puts its light out with a click and
// counts one. At the win the moon rises, the stars come out, the night lightens and the night
// tune gives way to the day tune. The two tunes play only while the game's music is on.
class TownInteractableController : public InteractableController {
public:
    // How long the moon takes to rise and the stars to come out.
    static constexpr double MoonRiseSeconds = 2.0;
    // From the moon's arrival to the win event.
    static constexpr double AfterMoonRiseSeconds = 1.0;
    // The veil ends at 1 - 1 / VeilLighteningDivisor of its opacity.
    static constexpr float VeilLighteningDivisor = 2.5f;

    // The night veil over the scene.
    engine::Ref<engine::Image> alphaMask;
    // Optional sounds: a light switched off, the night tune (stopped at the win) and the day
    // tune (started at the win).
    engine::Ref<library::SoundEffect> ligtOff;
    engine::Ref<library::SoundEffect> musicNight;
    engine::Ref<library::SoundEffect> musicDay;
    engine::Ref<engine::RectTransform> Moon;
    // Where the moon rises to.
    engine::Ref<engine::Transform> MoonTargetPositionTransform;
    // Faded in at the win.
    std::vector<engine::Ref<engine::Image>> Stars;
    // Scaled with the screen's proportions, so the houses fill wide screens too.
    engine::Ref<engine::Transform> HousesTransform;

    // This activity's own win event: raised when the moon has risen and a second has passed.
    engine::Event<>& WinAnimationFinished() override { return winAnimationFinished; }

    const std::vector<engine::Ref<WindowController>>& Windows() const { return windowControllers; }
    // The houses' scale for a screen of this width / height: 1.0 at 4:3, 1.2 at 16:9.
    static float HousesScale(float aspectRatio);

    void InitHousesScale();
    void OnWindowClicked(WindowController* window);
    void MoonFinishAnimation();

protected:
    void OnStartGame() override;
    void OnStopGame() override;
    void OnPlayFinishAnimation() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForMoonRise();
    // Plays one of the tunes, unless the child's parents switched the music off.
    static void PlayTune(library::SoundEffect* tune);

    engine::Event<> winAnimationFinished;
    std::vector<engine::Ref<WindowController>> windowControllers;
    engine::Ref<framework::Storyboard> _MoonRiseStoryboard;
};

}  // namespace game
