/*
 * Passes the listener volume to and from the current AudioSystem; without one, reading gives 1 and
 * setting has no effect.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Find.h"

namespace engine {

float AudioListener::Volume() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerVolume(volume);
}

AudioListener* AudioListener::Active() { return FindObjectOfType<AudioListener>(); }

}  // namespace engine
