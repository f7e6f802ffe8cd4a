/*
 * Supplies the base class with the same stored clip at every play; a null clip plays as silence.
 */
#pragma once

#include <memory>

#include "library/effects/BaseSoundEffect.h"

namespace library {

// Plays one configured clip.
class SoundEffect : public BaseSoundEffect {
public:
    std::shared_ptr<engine::AudioClip> clip;

protected:
    void Awake() override;
    std::shared_ptr<engine::AudioClip> Clip() override { return clip; }
};

}  // namespace library
