#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace framework {

// Raises one of two events at creation, by whether the screen is wider than DefaultScreenRatio.
class ScreenRatioEvent : public engine::MonoBehaviour {
public:
    float DefaultScreenRatio = 2.05f;
    // A ratio exactly equal to DefaultScreenRatio counts as less.
    engine::Event<> OnLess;
    engine::Event<> OnGreaterOrEqual;

    void UpdatePositions();

protected:
    void Awake() override;
};

}  // namespace framework
