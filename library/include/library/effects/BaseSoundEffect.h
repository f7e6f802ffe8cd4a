#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "library/effects/Effect.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace library {

// An effect that plays a clip once on an audio source of its object. Subclasses say which clip.
class BaseSoundEffect : public Effect {
public:
    // The source it plays on; when empty, the object's own is taken (one is added when the
    // object has none).
    engine::Ref<engine::AudioSource> mySource;

    engine::AudioSource* audio();

    // Plays the clip from its start; silent when there is no clip.
    void Play() override;
    void Stop() override;

protected:
    void Awake() override;

    // The clip the next Play plays; nullptr for none.
    virtual std::shared_ptr<engine::AudioClip> Clip() = 0;
};

}  // namespace library
