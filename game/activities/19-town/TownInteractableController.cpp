/*
 * Runs the window game from its start to the win event. OnStartGame picks the windows out of the
 * interactables and listens for their taps; a tap on a lit one leads to Hide, and the count
 * follows from the window's own events, not from here. At the win a storyboard moves the moon and
 * fades stars and veil, while a separate routine swaps the tunes, waits and raises
 * winAnimationFinished.
 */
#include "TownInteractableController.h"

#include <chrono>
#include <memory>

#include "WindowController.h"
#include "engine/platform/Application.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/OptionsProvider.h"
#include "game/sound/SoundController.h"
#include "library/effects/SoundEffect.h"

namespace game {

// Linear in the aspect ratio: 2:1 gives 2 * 0.444 + 0.409, about 1.3.
float TownInteractableController::HousesScale(float aspectRatio) {
    return aspectRatio * 0.44444445f + 0.4088889f;
}

void TownInteractableController::OnStartGame() {
    // Has to precede the clear: it unsubscribes by walking the old list, and without it a second
    // start would subscribe to the same windows twice.
    OnStopGame();
    windowControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* window = dynamic_cast<WindowController*>(interactable))
            windowControllers.emplace_back(window);
    }
    for (const auto& window : windowControllers) {
        window->Clicked.Subscribe(this, &TownInteractableController::OnWindowClicked);
    }
    InitHousesScale();
    PlayTune(musicNight.Get());
}

void TownInteractableController::InitHousesScale() {
    if (!HousesTransform) return;
    const int height = engine::Screen::Height();
    // A height of zero would be a division by zero below; the houses then keep their present
    // scale.
    if (height <= 0) return;
    const float scale = HousesScale(static_cast<float>(engine::Screen::Width()) / height);
    HousesTransform->SetLocalScale({scale, scale, scale});
}

void TownInteractableController::OnWindowClicked(WindowController* window) {
    // A dark window is turned away before the sound, so a repeated tap makes no click.
    if (!window || window->IsDark()) return;
    if (ligtOff) ligtOff->Play();
    window->Hide();
}

void TownInteractableController::OnStopGame() {
    for (const auto& window : windowControllers) {
        if (window) window->Clicked.Unsubscribe(this, &TownInteractableController::OnWindowClicked);
    }
}

void TownInteractableController::OnPlayFinishAnimation() { MoonFinishAnimation(); }

void TownInteractableController::MoonFinishAnimation() {
    if (_MoonRiseStoryboard) {
        _MoonRiseStoryboard->Stop();
        // Emptied before refilling, or the previous run's animations would play along with the new
        // ones.
        _MoonRiseStoryboard->Children.clear();
    } else {
        auto* storyboard = GetGameObject()->AddComponent<framework::Storyboard>();
        // Kept when stopped, so a second win animation reuses it.
        storyboard->IsDestroyOnStop = false;
        _MoonRiseStoryboard = storyboard;
    }
    const auto duration = std::chrono::duration<double>(MoonRiseSeconds);
    if (Moon && MoonTargetPositionTransform) {
        auto rise = std::make_shared<framework::Vector2Animation>();
        rise->From = glm::vec2(Moon->Position());
        rise->To = glm::vec2(MoonTargetPositionTransform->Position());
        rise->Duration = duration;
        // The handler holds its own reference to the moon and tests it on each tick, since the
        // moon may be gone before the storyboard ends.
        rise->Tick.Subscribe([moon = Moon](glm::vec2 place) {
            if (moon) moon->SetPosition({place.x, place.y, 0.0f});
        });
        _MoonRiseStoryboard->Children.push_back(rise);
    }
    if (!Stars.empty() && Stars.front()) {
        auto fade = std::make_shared<framework::DoubleAnimation>();
        // The first star's opacity is the starting point for all of them; the handler gives every
        // star the same value.
        fade->From = Stars.front()->color.a;
        fade->To = 1.0f;
        fade->Duration = duration;
        fade->Tick.Subscribe([stars = Stars, veil = alphaMask](float opacity) {
            for (const auto& star : stars) {
                if (star) star->color = {1.0f, 1.0f, 1.0f, opacity};
            }
            // The veil thins as the stars appear: opacity 0.5 leaves it at 0.8, opacity 1 at 0.6.
            if (veil) veil->color = {1.0f, 1.0f, 1.0f, 1.0f - opacity / VeilLighteningDivisor};
        });
        _MoonRiseStoryboard->Children.push_back(fade);
    }
    _MoonRiseStoryboard->Begin();
    // Runs beside the storyboard rather than waiting for its end; the two stay in step because
    // both use MoonRiseSeconds. The win event comes 2 + 1 = 3 seconds after this.
    StartRoutine(WaitForMoonRise());
}

engine::Routine TownInteractableController::WaitForMoonRise() {
    if (musicNight) musicNight->Stop();
    PlayTune(musicDay.Get());
    co_await engine::Seconds(MoonRiseSeconds);
    // Up in the sky the moon shines over the houses and the night.
    if (Moon) Moon->SetAsLastSibling();
    co_await engine::Seconds(AfterMoonRiseSeconds);
    winAnimationFinished.Raise();
}

void TownInteractableController::PlayTune(library::SoundEffect* tune) {
    if (!tune) return;
    OptionsProvider* options = ApplicationRoot::AppOptions();
    // Without a settings store the option reads as its default, on.
    if (!options || options->MusicEnabled()) tune->Play();
}

void TownInteractableController::OnDestroy() {
    OnStopGame();
    // The town hushes the game's music for its own tunes; whichever way the child leaves, the
    // game's music comes back. A plain search: leaving must not create music.
    if (auto* music = engine::FindObjectOfType<SoundController>()) music->SetVolumeSmoothly(1.0f);
}

}  // namespace game
