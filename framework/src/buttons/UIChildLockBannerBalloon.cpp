/*
 * Draws the countdown as sprites, one for the number and one for the singular or plural suffix,
 * and builds the fade that ends the banner. The fade is only prepared here; it destroys the banner
 * when it completes.
 */
#include "framework/buttons/UIChildLockBannerBalloon.h"

#include <chrono>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/animation/DispatcherTimer.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"

namespace framework {

void UIChildLockBannerBalloon::Init() {
    secondsList.clear();
    for (size_t i = 0; i < SecondImages.size(); ++i) {
        // Keys start at 1, so SecondImages[0] is the picture for 1 and SecondImages[2] the one for
        // 3.
        secondsList[static_cast<unsigned>(i + 1)] = SecondImages[i];
    }
    UIChildLockBannerBalloonBase::Init();
}

void UIChildLockBannerBalloon::SetSeconds(int seconds) {
    engine::Image* image = Seconds.Get();
    if (!image || seconds < 0) return;
    auto found = secondsList.find(static_cast<unsigned>(seconds));
    // A number without a picture leaves the previous one standing.
    if (found == secondsList.end()) return;
    image->sprite = found->second;
    image->SetNativeSize();
}

void UIChildLockBannerBalloon::SetSuffix(int seconds) {
    engine::Image* image = Suffix.Get();
    if (!image) return;
    image->sprite = seconds == 1 ? SingularSuffix : PluralSuffix;
    image->SetNativeSize();
}

void UIChildLockBannerBalloon::CreateHideAnimation() {
    if (!IsUsable()) return;
    // An earlier fade left running would keep lowering the alpha and then destroy the banner
    // during the new hold.
    if (Storyboard* previous = _hideStoryboard.Get()) previous->Stop();
    canvasGroup->alpha = 1.0f;
    // Cancels a hide still pending from an earlier hold.
    if (DispatcherTimer* timer = _timerBeforeHide.Get()) timer->Stop();

    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    auto fade = std::make_shared<DoubleAnimation>();
    fade->From = 1.0f;
    fade->To = 0.0f;
    fade->Duration = std::chrono::duration<double>(FadeSeconds);
    fade->Tick.Subscribe([group](float alpha) {
        if (engine::CanvasGroup* target = group.Get()) target->alpha = alpha;
    });
    auto* storyboard = GetGameObject()->AddComponent<Storyboard>();
    storyboard->Children = {fade};
    storyboard->Completed.Subscribe([this](Storyboard*) {
        if (Storyboard* scaling = _scalingStoryboard.Get()) scaling->Stop();
        Kill();
    });
    // Begun by the timer before hiding, once the hold has ended early.
    _hideStoryboard = storyboard;
}

}  // namespace framework
