/*
 * Reports a missing clip as a warning on waking, before the base Awake that may already play it.
 */
#include "library/effects/SoundEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "library/scene/BehaviourExtensions.h"

namespace library {

void SoundEffect::Awake() {
    BehaviourExtensions::Check(this, "clip", clip != nullptr, engine::LogLevel::Warning);
    BaseSoundEffect::Awake();
}

}  // namespace library
