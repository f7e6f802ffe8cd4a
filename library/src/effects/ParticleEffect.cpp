/*
 * Drives a particle system that is looked up on the component's own object, or added there, at
 * first use and then remembered. Awake resolves it before the base Awake, which may call Play at
 * once.
 */
#include "library/effects/ParticleEffect.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "library/scene/BehaviourExtensions.h"

namespace library {

engine::ParticleSystem* ParticleEffect::particleSystem() {
    if (!myParticleSystem) {
        engine::ParticleSystem* found = GetComponent<engine::ParticleSystem>();
        if (!found) {
            found = GetGameObject()->AddComponent<engine::ParticleSystem>();
            // Only a system added here has its own start switched off, leaving the start to Play;
            // one found on the object keeps its setting.
            found->playOnAwake = false;
        }
        myParticleSystem = found;
    }
    return myParticleSystem.Get();
}

void ParticleEffect::Awake() {
    BehaviourExtensions::Check(this, "particleSystem", particleSystem() != nullptr,
                               engine::LogLevel::Error);
    Effect::Awake();
}

void ParticleEffect::Play() {
    if (engine::ParticleSystem* system = particleSystem()) system->Play();
}

void ParticleEffect::Stop() {
    // Not through particleSystem(): stopping must never add a system to a dying object.
    if (engine::ParticleSystem* system = myParticleSystem.Get()) system->Stop();
}

}  // namespace library
