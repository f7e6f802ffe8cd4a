#include "game/sound/ClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/sound/SoundController.h"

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
    // A click that could not be loaded was reported then; a press is no reason to say it again.
    if (!source || !music || !music->ClickSound) return;
    source->clip = music->ClickSound;
    source->Play();
}

}  // namespace game
