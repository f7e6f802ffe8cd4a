/*
 * Swaps a melon's whole picture for a broken one and fades that out, driven by the controller's
 * Broken and ReadyToUse events. OnBroken starts the fade, and OnPrepared stops it and restores
 * full opacity, so each break begins from the same state.
 */
#include "WaterMelonViewer.h"

#include "WaterMelonController.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

void WaterMelonViewer::Awake() {
    image = GetComponent<engine::Image>();
    waterMelonController = GetComponent<WaterMelonController>();
    // Called directly, so that the melon starts out whole before any event arrives, even without a
    // controller.
    OnPrepared(waterMelonController.Get());
    if (!waterMelonController) return;
    waterMelonController->Broken.Subscribe(this, &WaterMelonViewer::OnBroken);
    waterMelonController->ReadyToUse.Subscribe(this, &WaterMelonViewer::OnPrepared);
}

void WaterMelonViewer::OnDestroy() {
    if (!waterMelonController) return;
    waterMelonController->Broken.Unsubscribe(this, &WaterMelonViewer::OnBroken);
    waterMelonController->ReadyToUse.Unsubscribe(this, &WaterMelonViewer::OnPrepared);
}

void WaterMelonViewer::OnPrepared(WaterMelonController*) {
    // A fade still running would go on lowering the opacity that is reset below.
    StopAllRoutines();
    if (BrokenImage) {
        BrokenImage->SetEnabled(false);
        BrokenImage->color = glm::vec4(1.0f);
    }
    if (image) {
        image->sprite = normalSprite;
        image->color = glm::vec4(1.0f);
        image->SetEnabled(true);
    }
}

void WaterMelonViewer::OnBroken() {
    if (image) image->SetEnabled(false);
    if (!BrokenImage) return;
    const bool first = waterMelonController && waterMelonController->BrokenType;
    BrokenImage->sprite = first ? BrokenMelon1 : BrokenMelon2;
    // The size follows the chosen sprite, as the two broken pictures need not be equally large.
    if (BrokenImage->sprite) BrokenImage->SetNativeSize();
    BrokenImage->SetEnabled(true);
    StartRoutine(Disappearing());
}

engine::Routine WaterMelonViewer::Disappearing() {
    float alpha = 1.0f;
    BrokenImage->color = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    while (true) {
        co_await engine::EndOfFrame();
        const float step = FadePerSecond * engine::Time::DeltaTime();
        // Stops before the opacity would go below 0. At 60 frames a second each step is 0.01, so
        // the fade takes about 1.7 seconds, well within the melon's 3 seconds out of play. The
        // picture stays enabled, nearly clear, until OnPrepared turns it off.
        if (alpha - step < 0.0f) co_return;
        alpha -= step;
        if (BrokenImage) BrokenImage->color.a = alpha;
    }
}

}  // namespace game
