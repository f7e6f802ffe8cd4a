/*
 * Plays on waking if asked, and stops on disable or destruction.
 */
#include "library/effects/Effect.h"

namespace library {

void Effect::Awake() {
    if (playOnAwake) Play();
}

void Effect::OnDestroy() { Stop(); }

void Effect::OnDisable() { Stop(); }

}  // namespace library
