#pragma once

#include <memory>
#include <vector>

#include "library/effects/BaseSoundEffect.h"

namespace library {

// Plays one of its clips, drawn anew for every play.
class RandomSoundEffect : public BaseSoundEffect {
public:
    // Empty entries are dropped at creation.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;

protected:
    void Awake() override;
    std::shared_ptr<engine::AudioClip> Clip() override;
};

}  // namespace library
