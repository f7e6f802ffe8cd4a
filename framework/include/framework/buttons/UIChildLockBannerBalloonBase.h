#pragma once

#include <array>
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "framework/buttons/UIChildLockBannerBase.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace framework {

class DispatcherTimer;
class Storyboard;

// A balloon banner: drawn next to the held button and turned to point at it from whichever
// quarter of the screen the button is in; while shown, it counts 3, 2, 1 (one step every 0.7 s)
// and the button grows to 1.2 times its size. When the hold ends early it shrinks the button
// back, waits MillisecondsBeforeHide, fades out in 0.7 s and destroys itself.
class UIChildLockBannerBalloonBase : public UIChildLockBannerBase {
public:
    static constexpr int CountdownFrom = 3;
    static constexpr int CountdownStepMilliseconds = 700;
    static constexpr float PressedButtonScale = 1.2f;
    static constexpr float ScalingSeconds = 0.1f;
    static constexpr float FadeSeconds = 0.7f;

    engine::Ref<engine::Transform> Background;
    // The words and the countdown; turned with the balloon so that they stay readable.
    engine::Ref<engine::Transform> Text;
    glm::vec2 DefaultLocalScale{0.7f, 0.7f};
    glm::vec2 DefaultScreenSize{960.0f, 540.0f};
    int MillisecondsBeforeHide = 2000;

    void Show(UIButtonLockableBase* button) override;
    void Reattach(UIButtonLockableBase* button) override { Show(button); }
    void Restart(UIButtonLockableBase* button) override { Show(button); }
    void Finish() override;

    // Takes the balloon's opacity group and sets up the timer before the fade.
    virtual void Init();
    // Puts the balloon under the button, sized for the screen, turned and placed at its edge.
    virtual void DrawBanner(UIButtonLockableBase* button);
    virtual void SetSeconds(int /*seconds*/) {}
    virtual void SetSuffix(int seconds) = 0;
    virtual void MakeRightBottom();
    virtual void MakeLeftBottom();
    virtual void MakeLeftTop();
    virtual void MakeRightTop();
    // Prepares (does not start) the fade that ends with Kill().
    virtual void CreateHideAnimation() = 0;
    // Stops the button's scaling and destroys the banner.
    void Kill();

    // The number the countdown shows now.
    int SecondsShown() const { return _secondsShown; }

protected:
    void Awake() override;
    // Gives the button back its own scale.
    void OnDestroy() override;

    // Without its opacity group the balloon does nothing.
    bool IsUsable() const { return static_cast<bool>(canvasGroup); }
    void ShowSeconds(int seconds);
    // Whether the balloon counts 3, 2, 1 while the button is held.
    virtual bool CountsDown() const { return true; }

    engine::Ref<Storyboard> _hideStoryboard;
    engine::Ref<Storyboard> _scalingStoryboard;
    engine::Ref<DispatcherTimer> _timerBeforeHide;
    engine::Ref<UIButtonLockableBase> _currentButton;
    glm::vec3 _initScaleOfButton{1.0f};
    engine::Ref<DispatcherTimer> _countdownTimer;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The height the balloon's point goes to, from the button's world corners.
    std::function<float(const std::array<glm::vec3, 4>&)> _getYPosition;

private:
    void TakeButton(UIButtonLockableBase* button);
    void RestoreButtonScale();
    void StartCountdown();
    void StopCountdown();
    void OnCountdownTick(DispatcherTimer* timer);
    void OnTimerBeforeHide(DispatcherTimer* timer);
    // Animates the button's uniform scale, as a multiple of its own scale.
    void ScaleButton(float from, float to);
    void Turn(const glm::vec3& eulerAngles);

    int _secondsShown = CountdownFrom;
};

}  // namespace framework
