#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/hints/HandHintBase.h"

namespace framework {

// Plays its hints again and again, each a short pause after it has finished.
class HandHintsDemo : public engine::MonoBehaviour {
public:
    static constexpr float PauseSeconds = 0.8f;

    std::vector<engine::Ref<HandHintBase>> Hints;

protected:
    void Update() override;

private:
    std::vector<float> idleSeconds_;
};

}  // namespace framework
