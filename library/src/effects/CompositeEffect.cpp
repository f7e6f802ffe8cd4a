/*
 * Plays or stops a list of effects as one, through a single relay loop that takes the member
 * function to call. Empty entries are erased before the base Awake, because that may already play
 * the list.
 */
#include "library/effects/CompositeEffect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace library {

void CompositeEffect::Awake() {
    std::erase_if(effects, [](const engine::Ref<Effect>& effect) { return !effect; });
    Effect::Awake();
}

void CompositeEffect::Play() { ForEachEffect(&Effect::Play); }

void CompositeEffect::Stop() { ForEachEffect(&Effect::Stop); }

void CompositeEffect::ForEachEffect(void (Effect::*call)()) {
    // Set for the whole pass, so a composite reached again through its own children returns here
    // instead of recursing without end.
    if (relaying_) {
        engine::Log::Warning("CompositeEffect on '{0}' contains itself; the loop is cut",
                             GetGameObject()->Name());
        return;
    }
    relaying_ = true;
    // A copy: an effect may change the list while it plays.
    std::vector<engine::Ref<Effect>> current = effects;
    for (const auto& entry : current) {
        if (Effect* effect = entry.Get()) (effect->*call)();
    }
    relaying_ = false;
}

}  // namespace library
