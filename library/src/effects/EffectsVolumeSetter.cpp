/*
 * On waking, walks the audio sources found by the child search and sets one common volume.
 */
#include "library/effects/EffectsVolumeSetter.h"

#include "engine/audio/AudioSource.h"

namespace library {

void EffectsVolumeSetter::Awake() {
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>()) {
        source->SetVolume(VOLUME);
    }
}

}  // namespace library
