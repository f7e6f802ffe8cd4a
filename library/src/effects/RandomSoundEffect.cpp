#include "library/effects/RandomSoundEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/utility/CollectionExtensions.h"

namespace library {

void RandomSoundEffect::Awake() {
    std::erase(clips, nullptr);
    BehaviourExtensions::Check(this, "clips", !clips.empty(), engine::LogLevel::Warning);
    BaseSoundEffect::Awake();
}

std::shared_ptr<engine::AudioClip> RandomSoundEffect::Clip() {
    // The empty list was reported at creation; no warning on every play.
    if (clips.empty()) return nullptr;
    return CollectionExtensions::Random(clips);
}

}  // namespace library
