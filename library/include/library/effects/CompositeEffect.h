#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "library/effects/Effect.h"

namespace library {

// Plays and stops a list of effects together, in list order.
class CompositeEffect : public Effect {
public:
    std::vector<engine::Ref<Effect>> effects;  // empty entries go at creation

    void Play() override;
    void Stop() override;

protected:
    void Awake() override;

private:
    void ForEachEffect(void (Effect::*call)());

    bool relaying_ = false;  // inside Play or Stop: a list that holds this effect must not loop
};

}  // namespace library
