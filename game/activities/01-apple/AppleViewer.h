#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace library {
class SpriteAnimator;
}

namespace game {

class AppleController;

// The look of one apple: plays its frames when the logic asks and reports the end.
class AppleViewer : public engine::MonoBehaviour {
public:
    void OnNeedToPlayAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<library::SpriteAnimator> spriteAnimator;
    engine::Ref<AppleController> appleController;
};

}  // namespace game
