#include "library/effects/BaseSoundEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "library/scene/BehaviourExtensions.h"

namespace library {

engine::AudioSource* BaseSoundEffect::audio() {
    if (!mySource && GetGameObject()) {
        engine::AudioSource* found = GetComponent<engine::AudioSource>();
        if (!found) found = GetGameObject()->AddComponent<engine::AudioSource>();
        mySource = found;
    }
    return mySource.Get();
}

void BaseSoundEffect::Awake() {
    engine::AudioSource* source = audio();
    // The effect decides when its sound starts, not the source.
    if (BehaviourExtensions::Check(this, "audio", source != nullptr, engine::LogLevel::Error)) {
        source->playOnAwake = false;
    }
    Effect::Awake();
}

void BaseSoundEffect::Play() {
    engine::AudioSource* source = audio();
    if (!source) return;
    source->clip = Clip();
    if (source->clip) source->Play();
}

void BaseSoundEffect::Stop() {
    // Not through audio(): stopping must never add a source to a dying object.
    if (engine::AudioSource* source = mySource.Get()) source->Stop();
}

}  // namespace library
