#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace game {

// The end of the loading animation switches its animator off.
class LoadingAnimationEvents : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> LoadingAnimator;
    void OnAnimationStop() {
        if (LoadingAnimator) LoadingAnimator->SetEnabled(false);
    }
};

}  // namespace game
