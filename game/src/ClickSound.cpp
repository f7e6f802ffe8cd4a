/*
 * Gives each button its own audio source, silent until a press, and plays the sound controller's
 * click clip on it.
 */
#include "game/ClickSound.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "game/SoundController.h"

namespace game {

void ClickSound::Awake() {
    auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    _audioSource = source;
}

void ClickSound::OnPointerDown(engine::PointerEventData&) { PlayButtonClick(); }

void ClickSound::PlayButtonClick() {
    engine::AudioSource* source = _audioSource.Get();
    SoundController* music = SoundController::Instance();
    if (!source || !music) return;
    // Fetched at each press, so a clip replaced on the controller is heard from the next one.
    source->clip = music->ClickSound;
    source->Play();
}

}  // namespace game
