#pragma once

#include "engine/scene/Component.h"

namespace library {

// Gives every audio source on its object and its active descendants one quiet volume, so a group
// of effects sits under the voice and the music.
class EffectsVolumeSetter : public engine::MonoBehaviour {
public:
    static constexpr float VOLUME = 0.15f;

protected:
    void Awake() override;
};

}  // namespace library
