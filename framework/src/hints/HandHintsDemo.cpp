/*
 * Replays each hint after it has been idle for PauseSeconds, counting the idle time of each one
 * separately.
 */
#include "framework/hints/HandHintsDemo.h"

#include "engine/core/Time.h"

namespace framework {

void HandHintsDemo::Update() {
    // New entries start with a full pause, so their hints play at once.
    idleSeconds_.resize(Hints.size(), PauseSeconds);
    for (size_t i = 0; i < Hints.size(); ++i) {
        HandHintBase* hint = Hints[i].Get();
        if (!hint || hint->IsAnimating()) continue;
        idleSeconds_[i] += static_cast<float>(engine::Time::DeltaTime());
        if (idleSeconds_[i] < PauseSeconds) continue;
        idleSeconds_[i] = 0.0f;
        hint->Play();
    }
}

}  // namespace framework
