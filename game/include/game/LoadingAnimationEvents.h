#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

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
