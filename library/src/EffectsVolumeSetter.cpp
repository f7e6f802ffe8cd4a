/*
 * On waking, gives each audio source found by the child search the same volume.
 */
#include "library/EffectsVolumeSetter.h"

#include "engine/AudioSource.h"

namespace library {

void EffectsVolumeSetter::Awake() {
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>()) {
        source->SetVolume(VOLUME);
    }
}

}  // namespace library
