#pragma once

#include "engine/scene/Prefab.h"

namespace game {

// The parental-gate balloon, built in code: the balloon picture, the "hold to unlock" words and
// the countdown disc with its digit and the word for seconds, in the interface language.
class ChildLockBannerTemplate {
public:
    static engine::Prefab Balloon();
};

}  // namespace game
