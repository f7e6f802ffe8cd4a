/*
 * Warns on waking when no clip is set, then runs the base Awake, which may already start the
 * sound.
 */
#include "library/SoundEffect.h"

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "library/BehaviourExtensions.h"

namespace library {

void SoundEffect::Awake() {
    BehaviourExtensions::Check(this, "clip", clip != nullptr, engine::LogLevel::Warning);
    BaseSoundEffect::Awake();
}

}  // namespace library
