#include "library/RandomSoundEffect.h"

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "library/BehaviourExtensions.h"
#include "library/CollectionExtensions.h"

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
