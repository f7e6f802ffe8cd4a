#pragma once

#include "engine/core/Ref.h"
#include "library/effects/Effect.h"

namespace engine {
class ParticleSystem;
}

namespace library {

// An effect that starts and stops the particle system of its object.
class ParticleEffect : public Effect {
public:
    // The system it drives; when empty, the object's own is taken (one is added when the object
    // has none: it then waits for this effect to play it).
    engine::Ref<engine::ParticleSystem> myParticleSystem;

    engine::ParticleSystem* particleSystem();

    void Play() override;
    // The particles already emitted finish their lives.
    void Stop() override;

protected:
    void Awake() override;
};

}  // namespace library
